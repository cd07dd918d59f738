#include "platform/system/UPowerClient.h"

#include "platform/system/DBusCall.h"

namespace zuv::platform {
namespace {

constexpr int kTimeoutMs = 500;

const DBusTarget kDisplayDevice{QStringLiteral("org.freedesktop.UPower"),
                                QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
                                QStringLiteral("org.freedesktop.UPower.Device")};

// UPower says 0 when it cannot tell.
std::optional<std::int64_t> minutesFromSeconds(const QVariant& seconds) {
    const qint64 value = seconds.toLongLong();
    if (value <= 0) return std::nullopt;
    return value / 60;
}

}  // namespace

UPowerClient::UPowerClient(QDBusConnection systemBus) : bus_(std::move(systemBus)) {}

std::optional<PowerTimeEstimates> UPowerClient::timeEstimates() const {
    const auto properties = readDBusProperties(bus_, kDisplayDevice, kTimeoutMs);
    if (!properties || !properties->value(QStringLiteral("IsPresent")).toBool()) {
        return std::nullopt;
    }
    return PowerTimeEstimates{minutesFromSeconds(properties->value(QStringLiteral("TimeToEmpty"))),
                              minutesFromSeconds(properties->value(QStringLiteral("TimeToFull")))};
}

}  // namespace zuv::platform
