#include "platform/system/NotificationServerProbe.h"

#include "platform/system/DBusCall.h"

namespace zuv::platform {
namespace {

// The caller is the main thread: never wait long for a bus that hangs.
constexpr int kTimeoutMs = 250;

const DBusTarget kBusDaemon{QStringLiteral("org.freedesktop.DBus"),
                            QStringLiteral("/org/freedesktop/DBus"),
                            QStringLiteral("org.freedesktop.DBus")};

}  // namespace

NotificationServerProbe::NotificationServerProbe(QDBusConnection sessionBus)
    : bus_(std::move(sessionBus)) {}

bool NotificationServerProbe::isServerRunning() const {
    const auto reply = callDBus(bus_, kBusDaemon, QStringLiteral("NameHasOwner"),
                                {QStringLiteral("org.freedesktop.Notifications")}, kTimeoutMs);
    return reply && !reply->isEmpty() && reply->first().toBool();
}

}  // namespace zuv::platform
