#pragma once

// The web engine, loaded from its module with the first web view; until
// then the process carries none of it.

#include <memory>

#include "ui/rendering/natives/web/WebPage.h"

namespace zuv::ui {

// A new page with the given load timeout, or null when the module cannot be
// loaded (logged once).
std::unique_ptr<WebPage> makeWebPage(int loadTimeoutMs);

}  // namespace zuv::ui
