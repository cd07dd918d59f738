#include "ui/rendering/natives/video/VideoNative.h"

#include "ui/rendering/natives/video/VideoPlayer.h"

namespace zuv::ui {
namespace {

namespace views = platform::views;

class VideoModel final : public views::NativeModel {
  public:
    explicit VideoModel(VideoRequest request) : request_(std::move(request)) {}

    const VideoRequest& request() const { return request_; }

    std::unique_ptr<views::LiveNative> makeLive(const views::NativeLink& link) const override;
    std::string describe() const override {
        return "video " + request_.url.toString().toStdString();
    }

  private:
    VideoRequest request_;
};

class LiveVideo final : public views::LiveNative {
  public:
    LiveVideo(const VideoRequest& request, const views::NativeLink& link)
        : player_(request, link.repaint) {}

    void rendered(const views::NativeModel& latest) override {
        const auto& request = static_cast<const VideoModel&>(latest).request();
        player_.follow(request.showControls, request.muted);
    }

    void paint(QPainter& painter, const QRectF& rect, const views::Environment&) const override {
        size_ = rect.size();
        player_.paint(painter, rect);
    }

    bool pointer(const views::NativePointer& event) override {
        if (event.phase != views::NativePointer::Phase::Press) return false;
        return player_.press(event.at, QRectF(QPointF(), size_));
    }

  private:
    VideoPlayer player_;
    mutable QSizeF size_;  // as last painted: where the controls are
};

std::unique_ptr<views::LiveNative> VideoModel::makeLive(const views::NativeLink& link) const {
    return std::make_unique<LiveVideo>(request_, link);
}

}  // namespace

std::shared_ptr<const platform::views::NativeModel> videoModel(VideoRequest request) {
    return std::make_shared<const VideoModel>(std::move(request));
}

}  // namespace zuv::ui
