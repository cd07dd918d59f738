#pragma once

// What a "WebView" node asks for: a page from an address, or HTML text with
// an optional base address; none (the "No content" placeholder) when it
// gives neither in a usable form.

#include <optional>
#include <string>

#include "protocol/ViewNode.h"

#include <QUrl>

namespace zuv::ui {

struct WebViewRequest {
    std::string nodeId;
    std::optional<QUrl> url;
    std::optional<std::string> html;  // only without a usable address
    std::optional<QUrl> baseURL;
    bool allowsBackForward = true;
    bool allowsMagnification = true;

    bool operator==(const WebViewRequest&) const = default;
};

std::optional<WebViewRequest> webViewRequestOf(const ViewNode& node);

}  // namespace zuv::ui
