#include "ui/rendering/natives/web/Address.h"

namespace zuv::ui {

std::optional<QUrl> addressOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace zuv::ui
