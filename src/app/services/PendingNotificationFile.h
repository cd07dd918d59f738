#pragma once

// Scheduled notifications kept on disk so they outlive the runtime: one JSON
// file per suite, replaced whole (mode 0600) on every change. Each entry holds
// the notification as the driver sent it, its trigger and when it comes due.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/services/NotificationTriggers.h"
#include "protocol/NotificationRecords.h"

namespace zuv {

struct PendingNotification {
    message::NotificationConfig notification;
    ScheduledTrigger trigger;
    // Nothing when no coming time matches the trigger: it stays listed, never shown.
    std::optional<WallClock::time_point> due;
};

class PendingNotificationFile {
  public:
    // Lines about unreadable or unwritable files go to `out`.
    PendingNotificationFile(std::filesystem::path file, std::ostream& out);

    // The saved entries in their order. A missing file is an empty list; a
    // damaged or unreadable one gives one line and an empty list.
    [[nodiscard]] std::vector<PendingNotification> load() const;
    // Replaces the file; a failure gives one line.
    void save(const std::vector<PendingNotification>& pending) const;

    [[nodiscard]] const std::filesystem::path& path() const { return file_; }

  private:
    std::filesystem::path file_;
    std::ostream& out_;
};

// Where a suite's pending notifications are kept under a state folder.
std::filesystem::path pendingNotificationsPath(const std::filesystem::path& stateHome,
                                               std::string_view suiteName);

}  // namespace zuv
