// "WebView": a page for the node's address or HTML text, or a placeholder
// when it gives neither.

#include "ui/rendering/Builders.h"
#include "ui/rendering/natives/video/MediaPlaceholder.h"
#include "ui/rendering/natives/web/WebNative.h"

namespace zuv::ui {

namespace views = platform::views;

views::View build::webView(const DynamicView& source) {
    auto request = webViewRequestOf(source.node());
    if (!request) {
        // The light control background of the desktop's own views.
        return mediaPlaceholder("globe", views::Color::white(), "No content");
    }
    views::NativeContent content;
    content.model = webViewModel(std::move(*request));
    return views::native(views::ViewKind::WebView, std::move(content));
}

}  // namespace zuv::ui
