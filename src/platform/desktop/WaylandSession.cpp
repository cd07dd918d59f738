#include "platform/desktop/WaylandSession.h"

#include "platform/desktop/XcbConnection.h"

#include <QGuiApplication>
#include <QProcessEnvironment>

namespace zuv::platform {

bool needsDesktopPortals() {
    if (!qtX11DisplayName().empty()) return false;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return true;
    const auto environment = QProcessEnvironment::systemEnvironment();
    return environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland") ||
           !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
}

}  // namespace zuv::platform
