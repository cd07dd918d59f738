#include "ui/rendering/natives/camera/CameraPreviewNative.h"

#include "ui/rendering/natives/camera/CameraPreviewSession.h"

namespace zuv::ui {
namespace {

namespace views = platform::views;

class CameraPreviewModel final : public views::NativeModel {
  public:
    explicit CameraPreviewModel(std::optional<std::string> deviceId)
        : deviceId_(std::move(deviceId)) {}

    const std::optional<std::string>& deviceId() const { return deviceId_; }

    std::unique_ptr<views::LiveNative> makeLive(const views::NativeLink& link) const override;
    std::string describe() const override {
        return "camera preview " + deviceId_.value_or("(default camera)");
    }

  private:
    std::optional<std::string> deviceId_;
};

class LiveCameraPreview final : public views::LiveNative {
  public:
    explicit LiveCameraPreview(const views::NativeLink& link)
        : session_(cameraPreviewSetup(), link.repaint) {}

    void rendered(const views::NativeModel& latest) override {
        session_.show(static_cast<const CameraPreviewModel&>(latest).deviceId());
    }

    void paint(QPainter& painter, const QRectF& rect, const views::Environment&) const override {
        session_.paint(painter, rect);
    }

  private:
    CameraPreviewSession session_;
};

std::unique_ptr<views::LiveNative> CameraPreviewModel::makeLive(
    const views::NativeLink& link) const {
    return std::make_unique<LiveCameraPreview>(link);
}

}  // namespace

std::shared_ptr<const platform::views::NativeModel> cameraPreviewModel(
    std::optional<std::string> deviceId) {
    return std::make_shared<const CameraPreviewModel>(std::move(deviceId));
}

}  // namespace zuv::ui
