#pragma once

// Shortcuts the desktop itself watches for us where no program may watch
// other programs' keys: we name the combinations, the desktop tells us when
// one of them is pressed, wherever the focus is.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/KeyMonitors.h"

namespace zuv::platform {

class GlobalShortcuts {
  public:
    using Handler = std::function<void(const std::string& combination)>;

    virtual ~GlobalShortcuts() = default;
    // Returns at once; the binding is made in the background and lasts
    // while the returned monitor lives. Null when nothing can be bound.
    virtual std::unique_ptr<KeyMonitor> bind(const std::vector<std::string>& combinations,
                                             Handler handler) = 0;
};

}  // namespace zuv::platform
