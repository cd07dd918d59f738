#include "platform/system/DBusCall.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>

namespace zuv::platform {
namespace {

const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

DBusTarget propertiesOf(const DBusTarget& target) {
    return {target.service, target.path, kPropertiesInterface};
}

}  // namespace

std::optional<QList<QVariant>> callDBus(const QDBusConnection& bus, const DBusTarget& target,
                                        const QString& method, const QList<QVariant>& arguments,
                                        int timeoutMs) {
    if (!bus.isConnected()) return std::nullopt;
    QDBusMessage call =
        QDBusMessage::createMethodCall(target.service, target.path, target.interface, method);
    call.setArguments(arguments);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) return std::nullopt;
    return reply.arguments();
}

std::optional<QVariant> readDBusProperty(const QDBusConnection& bus, const DBusTarget& target,
                                         const QString& name, int timeoutMs) {
    const auto reply = callDBus(bus, propertiesOf(target), QStringLiteral("Get"),
                                {target.interface, name}, timeoutMs);
    if (!reply || reply->isEmpty()) return std::nullopt;
    return reply->first().value<QDBusVariant>().variant();
}

std::optional<QVariantMap> readDBusProperties(const QDBusConnection& bus, const DBusTarget& target,
                                              int timeoutMs) {
    const auto reply = callDBus(bus, propertiesOf(target), QStringLiteral("GetAll"),
                                {target.interface}, timeoutMs);
    if (!reply || reply->isEmpty()) return std::nullopt;
    return qdbus_cast<QVariantMap>(reply->first());
}

}  // namespace zuv::platform
