#pragma once

// Everything the delegate asks of the subsystems behind it: the hosts it
// makes at their moment, the long-lived ones it calls, and the handlers of
// the driver's requests. Every member is required; tests give fakes. Main
// thread only.

#include <memory>

#include "app/core/FontHost.h"
#include "app/core/HotkeyHost.h"
#include "app/core/NotificationHost.h"
#include "app/core/Senders.h"
#include "app/core/SettingsWindowHost.h"
#include "app/core/StatusBarHost.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

class RuntimeHost {
  public:
    virtual ~RuntimeHost() = default;

    // At start-up, in this order.
    virtual void registerLaunchAtLoginIfNeeded() = 0;
    virtual std::unique_ptr<NotificationHost> makeNotificationService() = 0;
    virtual std::unique_ptr<StatusBarHost> makeStatusBar() = 0;
    // With the first settings message.
    virtual std::unique_ptr<SettingsWindowHost> makeSettingsWindow() = 0;

    virtual HotkeyHost& hotkeys() = 0;
    virtual FontHost& fonts() = 0;

    // Each request is handled by its subsystem, which matches its actions.
    virtual void handleClipboard(const ZuvMessage::ClipboardPayload& payload,
                                 const EventSender& sendEvent) = 0;
    // Returns at once; each panel is answered once, when it closes.
    virtual void handleFileDialog(const ZuvMessage::FileDialogPayload& payload,
                                  const FileDialogResponseSender& sendResponse) = 0;
    // Returns at once; its answers leave later, from its own queue.
    virtual void handleUserDefaults(const ZuvMessage::UserDefaultsPayload& payload,
                                    const EventSender& sendEvent) = 0;
    virtual void handleService(const ZuvMessage::ServicePayload& payload,
                               const ServiceResponseSender& sendResponse) = 0;

    // After the driver went away (work it started may stop).
    virtual void driverDisconnected() = 0;
};

}  // namespace zuv
