#include "kit/input/DropItems.h"

#include <QMimeData>
#include <QUrl>

namespace zuv::kit {

bool offersDropItems(const QMimeData& data) {
    return data.hasUrls() || data.hasText();
}

std::vector<std::string> dropItems(const QMimeData& data) {
    std::vector<std::string> items;
    // A file manager offers the same entries as text too: links win.
    if (data.hasUrls()) {
        for (const QUrl& url : data.urls()) {
            if (url.isLocalFile()) {
                items.push_back(url.toLocalFile().toStdString());
            } else if (url.isValid() && !url.isRelative()) {
                items.push_back(url.toString(QUrl::FullyEncoded).toStdString());
            }
        }
        return items;
    }
    if (data.hasText()) items.push_back(data.text().toStdString());
    return items;
}

}  // namespace zuv::kit
