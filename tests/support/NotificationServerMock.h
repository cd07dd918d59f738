#pragma once

// What tests ask of python3-dbusmock's notification server: the Notify calls
// it received, and signals it sends as if the user had reacted.

#include <cstdint>
#include <string>
#include <vector>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>

namespace zuv::testing {

struct MockCall {
    std::string summary, body;
    QStringList actions;
    std::uint64_t time = 0;  // when it came, in whole seconds of the wall clock
};

// The Notify calls the mock server received, in order.
inline std::vector<MockCall> notifyCalls(const QDBusConnection& bus) {
    const auto reply =
        bus.call(QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                                "/org/freedesktop/Notifications",
                                                "org.freedesktop.DBus.Mock", "GetMethodCalls")
                 << QStringLiteral("Notify"));
    std::vector<MockCall> calls;
    if (reply.type() != QDBusMessage::ReplyMessage) return calls;
    const auto array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        qulonglong time = 0;
        QVariantList args;
        array.beginStructure();
        array >> time >> args;
        array.endStructure();
        calls.push_back({args.value(3).toString().toStdString(),
                         args.value(4).toString().toStdString(),
                         qdbus_cast<QStringList>(args.value(5)), time});
    }
    array.endArray();
    return calls;
}

// Makes the mock server send one of its signals.
inline void emitServerSignal(const QDBusConnection& bus, const QString& name,
                             const QString& signature, const QVariantList& args) {
    QVariantList wrapped;
    for (const auto& arg : args) wrapped << QVariant::fromValue(QDBusVariant(arg));
    bus.call(QDBusMessage::createMethodCall("org.freedesktop.Notifications",
                                            "/org/freedesktop/Notifications",
                                            "org.freedesktop.DBus.Mock", "EmitSignal")
             << QStringLiteral("org.freedesktop.Notifications") << name << signature << wrapped);
}

}  // namespace zuv::testing
