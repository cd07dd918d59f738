#pragma once

// Wall-clock alarms for timed notifications, kept for this run only: one
// main-loop timer armed for the earliest alarm, stopped while none is set.

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include <QTimer>

namespace zuv::platform {

class NotificationScheduler {
  public:
    using Clock = std::chrono::system_clock;

    // `onDue` runs on the main thread once per alarm that came due.
    explicit NotificationScheduler(std::function<void(const std::string& id)> onDue);

    // Sets the alarm of `id`, replacing its earlier time.
    void arm(const std::string& id, Clock::time_point when);
    void disarm(const std::string& id);
    void disarmAll();

    [[nodiscard]] bool isTimerRunning() const { return timer_.isActive(); }

  private:
    void rearm();
    void fireDue();

    std::function<void(const std::string&)> onDue_;
    std::map<std::string, Clock::time_point> alarms_;
    QTimer timer_;
};

}  // namespace zuv::platform
