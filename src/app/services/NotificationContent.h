#pragma once

// What a notification looks like on the desktop: the driver's content record
// (or a "notify" message) turned into the server's fields, with the action
// set registered for it. Action sets are registered once per identifier
// ("zuv." and the notification's id) and process: later actions under the
// same id are not applied.

#include <map>
#include <string>
#include <vector>

#include "protocol/NotificationRecords.h"
// Qt last
#include "platform/system/DesktopNotifications.h"

namespace zuv {

// The sound theme's name for an ordinary notification sound.
inline constexpr const char* kDefaultSoundName = "message-new-instant";

using NotificationActions = std::vector<message::NotificationActionConfig>;

class NotificationCategories {
  public:
    static std::string identifierFor(const std::string& notificationId) {
        return "zuv." + notificationId;
    }

    // The actions registered under the notification's category, registering
    // them on first sight; nullptr when the notification has no actions.
    const NotificationActions* registerCategory(const message::NotificationConfig& notification);

  private:
    std::map<std::string, NotificationActions> registered_;
};

// The subtitle above the body, each when given.
std::string joinedBody(const std::optional<std::string>& subtitle,
                       const std::optional<std::string>& body);

platform::DesktopNotification buildNotificationContent(
    const message::NotificationConfig& notification, const NotificationActions* actions);
platform::DesktopNotification buildLegacyContent(const message::NotifyPayload& payload);

}  // namespace zuv
