#pragma once

// A "WebView" node in the view kit: the model its render carries, and the
// live page (with its coordinator) the host keeps while the node stays in
// its place.

#include <memory>

#include "ui/rendering/natives/web/WebViewRequest.h"
// Qt last
#include "kit/LiveNative.h"

namespace zuv::ui {

std::shared_ptr<const kit::NativeModel> webViewModel(WebViewRequest request);

}  // namespace zuv::ui
