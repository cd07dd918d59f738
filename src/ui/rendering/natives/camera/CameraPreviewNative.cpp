#include "ui/rendering/natives/camera/CameraPreviewNative.h"

#include "ui/rendering/natives/camera/CameraPreviewSession.h"

namespace zuv::ui {
namespace {

class CameraPreviewModel final : public kit::NativeModel {
  public:
    explicit CameraPreviewModel(std::optional<std::string> deviceId)
        : deviceId_(std::move(deviceId)) {}

    const std::optional<std::string>& deviceId() const { return deviceId_; }

    std::unique_ptr<kit::LiveNative> makeLive(const kit::NativeLink& link) const override;
    std::string describe() const override {
        return "camera preview " + deviceId_.value_or("(default camera)");
    }

  private:
    std::optional<std::string> deviceId_;
};

class LiveCameraPreview final : public kit::LiveNative {
  public:
    explicit LiveCameraPreview(const kit::NativeLink& link)
        : session_(cameraPreviewSetup(), link.repaint) {}

    void rendered(const kit::NativeModel& latest) override {
        session_.show(static_cast<const CameraPreviewModel&>(latest).deviceId());
    }

    void paint(QPainter& painter, const QRectF& rect, const kit::Environment&) const override {
        session_.paint(painter, rect);
    }

  private:
    CameraPreviewSession session_;
};

std::unique_ptr<kit::LiveNative> CameraPreviewModel::makeLive(const kit::NativeLink& link) const {
    return std::make_unique<LiveCameraPreview>(link);
}

}  // namespace

std::shared_ptr<const kit::NativeModel> cameraPreviewModel(std::optional<std::string> deviceId) {
    return std::make_shared<const CameraPreviewModel>(std::move(deviceId));
}

}  // namespace zuv::ui
