#include "app/managers/HotkeyManager.h"

#include <QString>

#include "utils/DebugPrint.h"

namespace zuv {

HotkeyManager::HotkeyManager(std::shared_ptr<platform::KeyMonitors> monitors, std::ostream& out)
    : monitors_(std::move(monitors)), out_(out) {}

HotkeyManager::~HotkeyManager() {
    cleanup();
}

void HotkeyManager::setHotkeyHandler(HotkeyHandler handler) {
    onHotkeyTriggered_ = std::move(handler);
}

void HotkeyManager::updateHotkeys(const std::vector<std::string>& combinations) {
    std::set<std::string> wanted(combinations.begin(), combinations.end());
    if (wanted == registeredHotkeys_) return;
    registeredHotkeys_ = std::move(wanted);
    cleanup();
    if (combinations.empty()) return;

    std::weak_ptr<HotkeyManager*> weak = self_;
    localMonitor_ = monitors_->addLocal([weak](const platform::KeyPress& press) {
        const auto manager = weak.lock();
        return manager && (*manager)->handleKeyEvent(press);
    });
    globalMonitor_ = monitors_->addGlobal([weak](const platform::KeyPress& press) {
        if (const auto manager = weak.lock()) (*manager)->handleKeyEvent(press);
    });
    debugPrintTo(out_, "Registered hotkeys:", combinations);
}

void HotkeyManager::cleanup() {
    globalMonitor_.reset();
    localMonitor_.reset();
}

std::string HotkeyManager::combinationOf(const platform::KeyPress& press) {
    std::string combination;
    const auto add = [&combination](const std::string& word) {
        if (!combination.empty()) combination += '+';
        combination += word;
    };
    if (press.command) add("cmd");
    if (press.shift) add("shift");
    if (press.option) add("opt");
    if (press.control) add("ctrl");
    add(QString::fromStdString(press.characters).toLower().toStdString());
    return combination;
}

// Keys that match nothing are neither written anywhere nor kept.
bool HotkeyManager::handleKeyEvent(const platform::KeyPress& press) {
    const std::string combination = combinationOf(press);
    if (!registeredHotkeys_.contains(combination)) return false;
    debugPrintTo(out_, "Hotkey triggered:", combination);
    if (onHotkeyTriggered_) onHotkeyTriggered_(combination);
    return true;
}

}  // namespace zuv
