#pragma once

// Names from outside (bundle identifiers, suite names) become file names:
// every byte outside [A-Za-z0-9._-] turns into "_", so no name can leave its
// folder or hide control characters.

#include <string>
#include <string_view>

namespace zuv::platform {

std::string safeFileStem(std::string_view name);

}  // namespace zuv::platform
