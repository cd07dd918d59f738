// "WebView": a page for the node's address or HTML text, or a placeholder
// when it gives neither.

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/video/MediaPlaceholder.h"
#include "ui/rendering/natives/web/WebNative.h"

namespace zuv::ui {

kit::View build::webView(const DynamicView& source) {
    auto request = webViewRequestOf(source.node());
    if (!request) {
        // The light control background of the desktop's own views.
        return mediaPlaceholder("globe", kit::Color::white(), "No content");
    }
    kit::NativeContent content;
    content.model = webViewModel(std::move(*request));
    return kit::native(kit::ViewKind::WebView, std::move(content));
}

}  // namespace zuv::ui
