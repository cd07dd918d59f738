#pragma once

// Children that together make one control's label: a single child stands for
// itself, several sit side by side.

#include <vector>

#include "kit/Description.h"

namespace zuv::ui {

platform::views::View labelContent(std::vector<platform::views::View> children);

}  // namespace zuv::ui
