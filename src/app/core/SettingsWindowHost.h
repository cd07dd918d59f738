#pragma once

// What the dispatcher asks of the settings window. Main thread only.

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

class SettingsWindowHost {
  public:
    virtual ~SettingsWindowHost() = default;

    // Replaced before every render: the settings views report through it.
    virtual void setOnEvent(EventSender handler) = 0;
    virtual void render(const ZuvMessage::SettingsRenderPayload& payload) = 0;
    // Brings the window (when there is one) to the front and activates the application.
    virtual void show() = 0;
    virtual void close() = 0;
};

}  // namespace zuv
