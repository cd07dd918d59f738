#include "ui/rendering/natives/video/VideoRequest.h"

#include <QDir>

#include "ui/rendering/natives/web/Address.h"

namespace zuv::ui {

std::variant<VideoRequest, std::string> videoRequestOf(const view::Props& props) {
    const std::string* value = props.sourceValue();
    if (!value) return std::string("No video source");
    const std::string* type = props.sourceType();
    std::optional<QUrl> url;
    if (type && *type == "url") {
        url = addressOf(*value);
    } else if (type && *type == "file") {
        url = QUrl::fromLocalFile(QDir::current().absoluteFilePath(QString::fromStdString(*value)));
    }
    if (!url) return std::string("Invalid URL");

    VideoRequest request{.url = *url};
    if (const auto* settings = props.videoSettings()) {
        request.autoplay = settings->autoplay.value_or(false);
        request.loop = settings->loop.value_or(false);
        request.muted = settings->muted.value_or(false);
        request.showControls = settings->controls.value_or(true);
    }
    return request;
}

}  // namespace zuv::ui
