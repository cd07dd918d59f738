#include "ui/rendering/natives/web/WebViewRequest.h"

#include "ui/rendering/natives/web/Address.h"

namespace zuv::ui {

std::optional<WebViewRequest> webViewRequestOf(const ViewNode& node) {
    const view::Props& props = *node.props;
    WebViewRequest request;
    request.nodeId = node.id;
    if (const std::string* url = props.url()) request.url = addressOf(*url);
    if (!request.url) {
        const std::string* html = props.html();
        if (!html) return std::nullopt;
        request.html = *html;
        if (const std::string* base = props.baseURL()) request.baseURL = addressOf(*base);
    }
    if (const bool* allows = props.allowsBackForward()) request.allowsBackForward = *allows;
    if (const bool* allows = props.allowsMagnification()) request.allowsMagnification = *allows;
    return request;
}

}  // namespace zuv::ui
