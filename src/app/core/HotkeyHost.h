#pragma once

// What start-up, the dispatcher and shutdown ask of the hotkey manager. Main thread only.

#include <functional>
#include <string>
#include <vector>

namespace zuv {

class HotkeyHost {
  public:
    // Called with the matched combination, e.g. "cmd+shift+k".
    using HotkeyHandler = std::function<void(const std::string& combination)>;

    virtual ~HotkeyHost() = default;

    virtual void setHotkeyHandler(HotkeyHandler handler) = 0;
    // An empty list removes every hotkey.
    virtual void updateHotkeys(const std::vector<std::string>& combinations) = 0;
    // Removes the key monitors (at termination).
    virtual void cleanup() = 0;
};

}  // namespace zuv
