#pragma once

// What logind (here: python3-dbusmock's logind on a private bus) lists as
// held inhibitor locks.

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>

namespace zuv::testing {

struct LogindInhibitor {
    std::string what;
    std::string who;
    std::string why;
    std::string mode;
    bool operator==(const LogindInhibitor&) const = default;
};

// ListInhibitors: a(ssssuu).
inline std::vector<LogindInhibitor> listInhibitors(const QDBusConnection& bus) {
    const auto call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
    const auto reply = bus.call(call, QDBus::Block, 5000);
    std::vector<LogindInhibitor> out;
    if (reply.type() != QDBusMessage::ReplyMessage) return out;
    const auto argument = reply.arguments().first().value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        argument.beginStructure();
        argument >> what >> who >> why >> mode >> uid >> pid;
        argument.endStructure();
        out.push_back(
            {what.toStdString(), who.toStdString(), why.toStdString(), mode.toStdString()});
    }
    argument.endArray();
    return out;
}

// The mock drops an inhibitor once it notices the descriptor closed, in its own time.
inline bool waitForInhibitorCount(const QDBusConnection& bus, std::size_t count) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        if (listInhibitors(bus).size() == count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return false;
}

}  // namespace zuv::testing
