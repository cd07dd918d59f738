#pragma once

// The one line for a request whose feature is not built yet: it is reported,
// never answered as if it had worked.

#include <iostream>
#include <string_view>

namespace zuv {

// The debug-form line "Not available yet:" with the feature's name.
void reportUnavailable(std::ostream& out, std::string_view feature);

}  // namespace zuv
