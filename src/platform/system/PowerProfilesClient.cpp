#include "platform/system/PowerProfilesClient.h"

#include "platform/system/DBusCall.h"

namespace zuv::platform {
namespace {

constexpr int kTimeoutMs = 500;

const DBusTarget kPowerProfiles{QStringLiteral("net.hadess.PowerProfiles"),
                                QStringLiteral("/net/hadess/PowerProfiles"),
                                QStringLiteral("net.hadess.PowerProfiles")};

}  // namespace

PowerProfilesClient::PowerProfilesClient(QDBusConnection systemBus) : bus_(std::move(systemBus)) {}

bool PowerProfilesClient::isPowerSaverActive() const {
    const auto profile =
        readDBusProperty(bus_, kPowerProfiles, QStringLiteral("ActiveProfile"), kTimeoutMs);
    return profile && profile->toString() == QStringLiteral("power-saver");
}

}  // namespace zuv::platform
