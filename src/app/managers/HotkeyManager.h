#pragma once

// The driver's keyboard shortcuts: the combinations of the last render that
// named any, matched against every key going down in our windows (swallowed)
// and in other programs (observed). Where no program may observe other
// programs' keys, the desktop's global shortcuts stand in for that monitor.
// Main thread only.

#include <chrono>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/core/HotkeyHost.h"
#include "platform/desktop/GlobalShortcuts.h"
#include "platform/desktop/KeyMonitors.h"

namespace zuv {

class HotkeyManager final : public HotkeyHost {
  public:
    // `shortcuts` (may be null) is tried when the global monitor cannot be installed.
    HotkeyManager(std::shared_ptr<platform::KeyMonitors> monitors, std::ostream& out,
                  std::shared_ptr<platform::GlobalShortcuts> shortcuts = nullptr);
    ~HotkeyManager() override;

    void setHotkeyHandler(HotkeyHandler handler) override;
    void updateHotkeys(const std::vector<std::string>& combinations) override;
    void cleanup() override;

    // "cmd", "shift", "opt", "ctrl" as held, in this order, then the key's
    // characters in lower case, joined by "+".
    static std::string combinationOf(const platform::KeyPress& press);

    // A press that reaches both our window and the desktop's shortcuts
    // arrives twice within this time; it is reported once.
    static constexpr std::chrono::milliseconds kSamePress{500};

  private:
    enum class Source { KeyEvent, DesktopShortcut };
    struct Report {
        std::string combination;
        std::chrono::steady_clock::time_point time;
    };

    bool handleKeyEvent(const platform::KeyPress& press);
    void handleShortcut(const std::string& combination);
    // Reports a registered combination unless the other source just did.
    void report(const std::string& combination, Source source);

    std::shared_ptr<platform::KeyMonitors> monitors_;
    std::shared_ptr<platform::GlobalShortcuts> shortcuts_;
    std::ostream& out_;
    std::unique_ptr<platform::KeyMonitor> globalMonitor_;
    std::unique_ptr<platform::KeyMonitor> localMonitor_;
    std::set<std::string> registeredHotkeys_;
    HotkeyHandler onHotkeyTriggered_;
    Report lastKeyEvent_;
    Report lastShortcut_;
    // The monitors' handlers hold the manager through this.
    std::shared_ptr<HotkeyManager*> self_ = std::make_shared<HotkeyManager*>(this);
};

}  // namespace zuv
