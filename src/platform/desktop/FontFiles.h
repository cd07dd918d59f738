#pragma once

// Font files registered for this process only (nothing is installed for
// other programs or kept after exit).

#include <optional>
#include <string>

namespace zuv::platform {

struct FontRegistration {
    bool registered = false;
    // The first family the file holds, when it could be read.
    std::optional<std::string> family;
};

// Needs a GUI application object.
FontRegistration registerApplicationFont(const std::string& path);

}  // namespace zuv::platform
