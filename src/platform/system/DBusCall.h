#pragma once

// Blocking D-Bus calls with a bound on the wait. QtDBus serves the socket on
// its own thread, so a blocking call here runs no event loop of ours.

#include <optional>

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariant>

namespace zuv::platform {

struct DBusTarget {
    QString service;
    QString path;
    QString interface;
};

// The reply's arguments, or nothing on an error reply, a timeout or no bus.
std::optional<QList<QVariant>> callDBus(const QDBusConnection& bus, const DBusTarget& target,
                                        const QString& method, const QList<QVariant>& arguments,
                                        int timeoutMs);

// One property of `target.interface` (org.freedesktop.DBus.Properties.Get).
std::optional<QVariant> readDBusProperty(const QDBusConnection& bus, const DBusTarget& target,
                                         const QString& name, int timeoutMs);

// All properties of `target.interface` (org.freedesktop.DBus.Properties.GetAll).
std::optional<QVariantMap> readDBusProperties(const QDBusConnection& bus, const DBusTarget& target,
                                              int timeoutMs);

}  // namespace zuv::platform
