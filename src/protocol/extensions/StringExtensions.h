#pragma once

#include <string>
#include <string_view>

namespace zuv {

// Unicode lowercasing (full case mapping, root locale), as driver names are
// compared where a table matches them case-insensitively. Nothing is trimmed.
std::string lowercased(std::string_view text);

}  // namespace zuv
