#include "app/handlers/ClipboardHandler.h"

#include "utils/DebugPrint.h"
#include "utils/SecretNodes.h"

namespace zuv {

ClipboardHandler::ClipboardHandler(platform::Clipboard& clipboard, std::ostream& out)
    : clipboard_(clipboard), out_(out) {}

void ClipboardHandler::handle(const ZuvMessage::ClipboardPayload& payload,
                              const EventSender& sendEvent) const {
    if (payload.action == "write") {
        if (!payload.content) return;
        clipboard_.setText(*payload.content);
        debugPrintTo(out_, "Clipboard write successful");
        return;
    }
    if (payload.action == "read") {
        const std::string text = clipboard_.text();
        sendEvent(payload.requestId.value_or(""), "clipboard:" + text);
        // Clipboards often hold passwords: the line shows only the length.
        debugPrintTo(out_, "Clipboard read:", SecretNodes::loggableClipboardText(text));
        return;
    }
    debugPrintTo(out_, "Unknown clipboard action:", payload.action);
}

}  // namespace zuv
