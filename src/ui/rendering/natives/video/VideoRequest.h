#pragma once

// What a "Video" node asks for: a player for an address with its settings,
// or the message of the placeholder that stands in for it.

#include <string>
#include <variant>

#include "protocol/ViewNode.h"

#include <QUrl>

namespace zuv::ui {

struct VideoRequest {
    QUrl url;
    bool autoplay = false;
    bool loop = false;
    bool muted = false;
    bool showControls = true;

    bool operator==(const VideoRequest&) const = default;
};

// "No video source" without a source value; "Invalid URL" when the source
// type is neither "url" nor "file" or the address does not parse. A file
// path is taken as given, relative to the working folder.
std::variant<VideoRequest, std::string> videoRequestOf(const view::Props& props);

}  // namespace zuv::ui
