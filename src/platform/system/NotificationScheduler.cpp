#include "platform/system/NotificationScheduler.h"

#include <algorithm>
#include <vector>

namespace zuv::platform {
namespace {

// Far alarms wake up now and then to read the wall clock again: it may have
// been set, or the machine may have slept.
constexpr std::chrono::milliseconds kLongestWait = std::chrono::minutes(10);

}  // namespace

NotificationScheduler::NotificationScheduler(std::function<void(const std::string& id)> onDue)
    : onDue_(std::move(onDue)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fireDue(); });
}

void NotificationScheduler::arm(const std::string& id, Clock::time_point when) {
    alarms_.insert_or_assign(id, when);
    rearm();
}

void NotificationScheduler::disarm(const std::string& id) {
    alarms_.erase(id);
    rearm();
}

void NotificationScheduler::disarmAll() {
    alarms_.clear();
    rearm();
}

void NotificationScheduler::rearm() {
    if (alarms_.empty()) {
        timer_.stop();
        return;
    }
    const auto earliest = std::min_element(
        alarms_.begin(), alarms_.end(),
        [](const auto& left, const auto& right) { return left.second < right.second; });
    const auto wait =
        std::chrono::duration_cast<std::chrono::milliseconds>(earliest->second - Clock::now());
    timer_.start(std::clamp(wait, std::chrono::milliseconds(0), kLongestWait));
}

void NotificationScheduler::fireDue() {
    const auto now = Clock::now();
    std::vector<std::pair<Clock::time_point, std::string>> due;
    for (auto alarm = alarms_.begin(); alarm != alarms_.end();) {
        if (alarm->second <= now) {
            due.emplace_back(alarm->second, alarm->first);
            alarm = alarms_.erase(alarm);
        } else {
            ++alarm;
        }
    }
    std::sort(due.begin(), due.end());
    rearm();
    // A handler may arm again (a repeating trigger); each arm re-plans the timer.
    for (const auto& [when, id] : due) onDue_(id);
}

}  // namespace zuv::platform
