#pragma once

// Keeps the machine awake with logind inhibitor locks (Inhibit on the system
// bus). logind holds a lock for as long as we keep the file descriptor it
// returns; each held lock gets an id of ours, never 0.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <QDBusConnection>
#include <QString>

namespace zuv::platform {

enum class SleepAssertionType {
    PreventUserIdleDisplaySleep,
    PreventUserIdleSystemSleep,
    PreventSystemSleep,
};

class SleepInhibitor {
  public:
    // `who` names us in logind's list of inhibitors.
    SleepInhibitor(QDBusConnection systemBus, QString who);
    ~SleepInhibitor();
    SleepInhibitor(const SleepInhibitor&) = delete;
    SleepInhibitor& operator=(const SleepInhibitor&) = delete;

    // The new lock's id, or nothing when logind refused or is not there.
    std::optional<std::uint32_t> acquire(SleepAssertionType type, const std::string& reason);

    // Drops the lock; false when no lock has that id.
    bool release(std::uint32_t id);

  private:
    std::uint32_t nextId();

    QDBusConnection bus_;
    QString who_;
    std::map<std::uint32_t, int> heldLocks_;  // id → the lock's file descriptor
    std::uint32_t lastId_ = 0;
};

}  // namespace zuv::platform
