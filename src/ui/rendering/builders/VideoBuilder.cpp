// "Video": a player for the node's address, or a placeholder naming why there
// is none.

#include <variant>

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/video/MediaPlaceholder.h"
#include "ui/rendering/natives/video/VideoNative.h"

namespace zuv::ui {

kit::View build::video(const DynamicView& source) {
    auto request = videoRequestOf(*source.node().props);
    if (const auto* message = std::get_if<std::string>(&request)) {
        return mediaPlaceholder("video.slash", kit::Color::black(), *message);
    }
    kit::NativeContent content;
    content.model = videoModel(std::get<VideoRequest>(std::move(request)));
    return kit::native(kit::ViewKind::Video, std::move(content));
}

}  // namespace zuv::ui
