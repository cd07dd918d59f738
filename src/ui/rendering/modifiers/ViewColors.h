#pragma once

// Colour strings from the driver as view-kit colours. Never fails: a name
// outside the colour table gives the primary colour.

#include <string_view>

#include "kit/values/Color.h"

namespace zuv::ui {

kit::Color zuvColor(std::string_view text);

}  // namespace zuv::ui
