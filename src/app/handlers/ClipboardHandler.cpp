#include "app/handlers/ClipboardHandler.h"

#include <QString>
#include <QTextBoundaryFinder>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

constexpr int kShownCharacters = 50;

}  // namespace

std::string firstCharacters(const std::string& text, int count) {
    const QString whole = QString::fromStdString(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, whole);
    qsizetype end = 0;
    for (int i = 0; i < count && end >= 0 && end < whole.size(); ++i) {
        end = boundaries.toNextBoundary();
    }
    return whole.left(end < 0 ? whole.size() : end).toStdString();
}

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
        debugPrintTo(out_, "Clipboard read:", firstCharacters(text, kShownCharacters));
        return;
    }
    debugPrintTo(out_, "Unknown clipboard action:", payload.action);
}

}  // namespace zuv
