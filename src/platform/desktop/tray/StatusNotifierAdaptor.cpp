#include "platform/desktop/tray/StatusNotifierAdaptor.h"

#include "platform/desktop/tray/StatusNotifierItem.h"

#include <QCoreApplication>

namespace zuv::platform {

StatusNotifierAdaptor::StatusNotifierAdaptor(QObject* object, const StatusNotifierItem& item)
    : QDBusAbstractAdaptor(object), item_(item) {}

QString StatusNotifierAdaptor::category() const {
    return QStringLiteral("ApplicationStatus");
}

QString StatusNotifierAdaptor::id() const {
    return QCoreApplication::applicationName();
}

QString StatusNotifierAdaptor::title() const {
    return item_.title();
}

// Always shown: an item without image or title still keeps its place.
QString StatusNotifierAdaptor::status() const {
    return QStringLiteral("Active");
}

SniImages StatusNotifierAdaptor::iconPixmap() const {
    return item_.images();
}

SniToolTip StatusNotifierAdaptor::toolTip() const {
    return item_.sniToolTip();
}

// Our own menu is shown on ContextMenu, so rows that hold views work
// everywhere; hosts get no menu of their own to draw.
QDBusObjectPath StatusNotifierAdaptor::menu() const {
    return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU"));
}

// Hosts pass coordinates relative to themselves, or junk: the item places
// what opens itself.
void StatusNotifierAdaptor::Activate(int /*x*/, int /*y*/) {
    if (item_.handlers().activate) item_.handlers().activate();
}

void StatusNotifierAdaptor::ContextMenu(int /*x*/, int /*y*/) {
    if (item_.handlers().contextMenu) item_.handlers().contextMenu();
}

// A middle click and the wheel mean nothing to the item.
void StatusNotifierAdaptor::SecondaryActivate(int /*x*/, int /*y*/) {}
void StatusNotifierAdaptor::Scroll(int /*delta*/, const QString& /*orientation*/) {}

}  // namespace zuv::platform
