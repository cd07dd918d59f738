#pragma once

// The driver's keyboard shortcuts: the combinations of the last render that
// named any, matched against every key going down in our windows (swallowed)
// and in other programs (observed). Main thread only.

#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/HotkeyHost.h"
#include "platform/desktop/KeyMonitors.h"

namespace zuv {

class HotkeyManager final : public HotkeyHost {
  public:
    HotkeyManager(std::shared_ptr<platform::KeyMonitors> monitors, std::ostream& out);
    ~HotkeyManager() override;

    void setHotkeyHandler(HotkeyHandler handler) override;
    void updateHotkeys(const std::vector<std::string>& combinations) override;
    void cleanup() override;

    // "cmd", "shift", "opt", "ctrl" as held, in this order, then the key's
    // characters in lower case, joined by "+".
    static std::string combinationOf(const platform::KeyPress& press);

  private:
    bool handleKeyEvent(const platform::KeyPress& press);

    std::shared_ptr<platform::KeyMonitors> monitors_;
    std::ostream& out_;
    std::unique_ptr<platform::KeyMonitor> globalMonitor_;
    std::unique_ptr<platform::KeyMonitor> localMonitor_;
    std::set<std::string> registeredHotkeys_;
    HotkeyHandler onHotkeyTriggered_;
    // The monitors' handlers hold the manager through this.
    std::shared_ptr<HotkeyManager*> self_ = std::make_shared<HotkeyManager*>(this);
};

}  // namespace zuv
