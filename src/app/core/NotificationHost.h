#pragma once

// What start-up and the dispatcher ask of the notification service. Main thread only.

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

class NotificationHost {
  public:
    virtual ~NotificationHost() = default;

    // Stores both callbacks, replacing earlier ones.
    virtual void configure(NotificationResponseSender sendResponse, EventSender sendEvent) = 0;
    virtual void setupNotificationCenter() = 0;
    virtual void handle(const ZuvMessage::NotificationPayload& payload) = 0;
    // A "notify" message: one immediate notification, no answer.
    virtual void sendLegacyNotification(const ZuvMessage::NotifyPayload& payload) = 0;
};

}  // namespace zuv
