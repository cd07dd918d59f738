#pragma once

// Text styles, custom fonts and weights named by the driver. Text-style and
// weight words are compared after lowercasing; a custom font name keeps its
// case. Never fails: unknown weights are regular, unknown fonts the system
// font at the size (the body style when no size is given).

#include <optional>
#include <string>
#include <string_view>

#include "kit/values/Font.h"

namespace zuv::ui {

// A given font file is registered first, whatever the name; a custom name is
// looked up in the font manager's map before the installed families.
kit::Font zuvFont(std::string_view name, std::optional<double> size, const std::string* weight,
                  const std::string* path = nullptr);

kit::FontWeight zuvFontWeight(const std::string* name);

}  // namespace zuv::ui
