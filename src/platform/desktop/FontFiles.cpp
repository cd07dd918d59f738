#include "platform/desktop/FontFiles.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace zuv::platform {

FontRegistration registerApplicationFont(const std::string& path) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    if (id < 0) return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty() || families.front().isEmpty()) return {true, std::nullopt};
    return {true, families.front().toStdString()};
}

}  // namespace zuv::platform
