#include "app/managers/HotkeyManager.h"

#include <QString>

#include "utils/DebugPrint.h"

namespace zuv {

HotkeyManager::HotkeyManager(std::shared_ptr<platform::KeyMonitors> monitors, std::ostream& out,
                             std::shared_ptr<platform::GlobalShortcuts> shortcuts)
    : monitors_(std::move(monitors)), shortcuts_(std::move(shortcuts)), out_(out) {}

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
    if (!globalMonitor_ && shortcuts_) {
        globalMonitor_ = shortcuts_->bind(combinations, [weak](const std::string& combination) {
            if (const auto manager = weak.lock()) (*manager)->handleShortcut(combination);
        });
    }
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
    report(combination, Source::KeyEvent);
    return true;
}

void HotkeyManager::handleShortcut(const std::string& combination) {
    if (registeredHotkeys_.contains(combination)) report(combination, Source::DesktopShortcut);
}

void HotkeyManager::report(const std::string& combination, Source source) {
    const auto now = std::chrono::steady_clock::now();
    const Report& other = source == Source::KeyEvent ? lastShortcut_ : lastKeyEvent_;
    if (other.combination == combination && now - other.time < kSamePress) return;
    (source == Source::KeyEvent ? lastKeyEvent_ : lastShortcut_) = {combination, now};
    debugPrintTo(out_, "Hotkey triggered:", combination);
    if (onHotkeyTriggered_) onHotkeyTriggered_(combination);
}

}  // namespace zuv
