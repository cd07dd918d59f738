#include "app/handlers/ClipboardHandler.h"

#include "utils/DebugPrint.h"
#include "utils/SecretNodes.h"

namespace zuv {

ClipboardHandler::ClipboardHandler(platform::Clipboard& clipboard, std::ostream& out)
    : clipboard_(clipboard), out_(out) {}

std::span<const ClipboardHandler::Action> ClipboardHandler::actions() {
    static constexpr Action kActions[] = {
        {"write", &ClipboardHandler::handleWrite},
        {"read", &ClipboardHandler::handleRead},
    };
    return kActions;
}

void ClipboardHandler::handle(const Payload& payload, const EventSender& sendEvent) const {
    if (!runAction(*this, actions(), payload.action, payload, sendEvent)) {
        debugPrintTo(out_, "Unknown clipboard action:", payload.action);
    }
}

void ClipboardHandler::handleWrite(const Payload& payload, const EventSender&) const {
    if (!payload.content) return;
    clipboard_.setText(*payload.content);
    debugPrintTo(out_, "Clipboard write successful");
}

void ClipboardHandler::handleRead(const Payload& payload, const EventSender& sendEvent) const {
    const std::string text = clipboard_.text();
    sendEvent(payload.requestId.value_or(""), "clipboard:" + text);
    // Clipboards often hold passwords: the line shows only the length.
    debugPrintTo(out_, "Clipboard read:", SecretNodes::loggableClipboardText(text));
}

}  // namespace zuv
