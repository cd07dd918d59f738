#pragma once

// What a video or web view shows when its node names nothing to show: a
// filled rectangle with a grey symbol and a grey caption over it.

#include <string>

#include "kit/Views.h"
#include "kit/values/Color.h"

namespace zuv::ui {

kit::View mediaPlaceholder(const std::string& symbolName, kit::Color fill,
                           const std::string& message);

}  // namespace zuv::ui
