#include "ui/rendering/natives/map/UserLocator.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace zuv::ui::map {
namespace {

// The service shows this to the person who allows or denies the request.
QString applicationId() {
    const QString desktopFile = QGuiApplication::desktopFileName();
    return desktopFile.isEmpty() ? QCoreApplication::applicationName() : desktopFile;
}

}  // namespace

platform::GeoClueLocator& userLocator() {
    // Kept for the whole run, like the bus connection it holds.
    static auto* locator =
        new platform::GeoClueLocator(QDBusConnection::systemBus(), applicationId());
    return *locator;
}

}  // namespace zuv::ui::map
