#include "platform/desktop/ExternalLinks.h"

#include <memory>

#include "platform/desktop/Clipboard.h"
#include "utils/Logger.h"

// Qt last: its keyword macros clash with our names.
#include <QCursor>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>

namespace zuv::platform {

namespace {

QUrl addressOf(const std::string& text) {
    return QUrl(QString::fromStdString(text), QUrl::StrictMode);
}

std::string joinedLines(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += '\n';
        text += item;
    }
    return text;
}

}  // namespace

bool parsesAsAddress(const std::string& text) {
    const QUrl url = addressOf(text);
    return !text.empty() && url.isValid();
}

bool openAddress(const std::string& text) {
    const QUrl url = addressOf(text);
    if (!url.isValid() || url.scheme().isEmpty() || url.isLocalFile()) {
        Logger::shared().warn("Link not opened (no scheme, or a local file): " + text);
        return false;
    }
    if (QDesktopServices::openUrl(url)) return true;
    Logger::shared().warn("No handler opened the link: " + text);
    return false;
}

void showShareMenu(std::vector<std::string> items) {
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("Copy"));
    copy->setEnabled(!items.empty());
    QObject::connect(copy, &QAction::triggered, menu,
                     [text = joinedLines(items)] { makeQtClipboard()->setText(text); });
    menu->popup(QCursor::pos());
}

}  // namespace zuv::platform
