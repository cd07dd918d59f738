#pragma once

// Text styles, custom fonts and weights named by the driver. Text-style and
// weight words are compared after lowercasing; a custom font name keeps its
// case. Never fails: unknown weights are regular, unknown fonts the system
// font at the size (the body style when no size is given).

#include <optional>
#include <string>
#include <string_view>

#include "platform/views/values/Font.h"

namespace zuv::ui {

platform::views::Font zuvFont(std::string_view name, std::optional<double> size,
                              const std::string* weight);

platform::views::FontWeight zuvFontWeight(const std::string* name);

}  // namespace zuv::ui
