#pragma once

// "clipboard" messages: the driver writes plain text to the clipboard and
// reads it back; a read is answered with the event "clipboard:<text>" under
// the request's id. Main thread only.

#include <iostream>
#include <span>

#include "app/core/Senders.h"
#include "app/services/ActionTable.h"
#include "platform/desktop/Clipboard.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

class ClipboardHandler {
  public:
    explicit ClipboardHandler(platform::Clipboard& clipboard, std::ostream& out = std::cout);

    // "write" puts `content` on the clipboard (nothing without content);
    // "read" sends the event; any other action is only reported.
    void handle(const ZuvMessage::ClipboardPayload& payload, const EventSender& sendEvent) const;

  private:
    using Payload = ZuvMessage::ClipboardPayload;
    using Action =
        ActionEntry<void (ClipboardHandler::*)(const Payload&, const EventSender&) const>;
    static std::span<const Action> actions();

    void handleWrite(const Payload& payload, const EventSender& sendEvent) const;
    void handleRead(const Payload& payload, const EventSender& sendEvent) const;

    platform::Clipboard& clipboard_;
    std::ostream& out_;
};

}  // namespace zuv
