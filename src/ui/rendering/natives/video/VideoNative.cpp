#include "ui/rendering/natives/video/VideoNative.h"

#include "ui/rendering/natives/video/VideoPlayer.h"

namespace zuv::ui {
namespace {

class VideoModel final : public kit::NativeModel {
  public:
    explicit VideoModel(VideoRequest request) : request_(std::move(request)) {}

    const VideoRequest& request() const { return request_; }

    std::unique_ptr<kit::LiveNative> makeLive(const kit::NativeLink& link) const override;
    std::string describe() const override {
        return "video " + request_.url.toString().toStdString();
    }

  private:
    VideoRequest request_;
};

class LiveVideo final : public kit::LiveNative {
  public:
    LiveVideo(const VideoRequest& request, const kit::NativeLink& link)
        : player_(request, link.repaint) {}

    void rendered(const kit::NativeModel& latest) override {
        const auto& request = static_cast<const VideoModel&>(latest).request();
        player_.follow(request.showControls, request.muted);
    }

    void paint(QPainter& painter, const QRectF& rect, const kit::Environment&) const override {
        size_ = rect.size();
        player_.paint(painter, rect);
    }

    bool pointer(const kit::NativePointer& event) override {
        if (event.phase != kit::NativePointer::Phase::Press) return false;
        return player_.press(event.at, QRectF(QPointF(), size_));
    }

  private:
    VideoPlayer player_;
    mutable QSizeF size_;  // as last painted: where the controls are
};

std::unique_ptr<kit::LiveNative> VideoModel::makeLive(const kit::NativeLink& link) const {
    return std::make_unique<LiveVideo>(request_, link);
}

}  // namespace

std::shared_ptr<const kit::NativeModel> videoModel(VideoRequest request) {
    return std::make_shared<const VideoModel>(std::move(request));
}

}  // namespace zuv::ui
