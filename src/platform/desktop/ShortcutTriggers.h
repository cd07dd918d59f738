#pragma once

// Our combination texts ("cmd+shift+k") as the desktop's shortcut trigger
// texts: modifiers CTRL, ALT, SHIFT and LOGO, then the key's keysym name
// ("LOGO+SHIFT+k").

#include <optional>
#include <string>

namespace zuv::platform {

// Nothing for a text that is not a combination our key monitors can make
// (modifiers out of order, an upper-case key) or whose key is not one
// character with a keysym.
[[nodiscard]] std::optional<std::string> shortcutTriggerOf(const std::string& combination);

}  // namespace zuv::platform
