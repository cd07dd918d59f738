#pragma once

// Children that together make one control's label: a single child stands for
// itself, several sit side by side.

#include <vector>

#include "kit/Description.h"

namespace zuv::ui {

kit::View labelContent(std::vector<kit::View> children);

}  // namespace zuv::ui
