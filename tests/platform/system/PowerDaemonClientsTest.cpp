// The power daemons on the system bus: power-profiles-daemon for the
// low-power mode, UPower for time estimates. Both run as python3-dbusmock
// templates on a private bus.

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>

#include "platform/system/PowerProfilesClient.h"
#include "platform/system/UPowerClient.h"
#include "support/PrivateBus.h"

namespace zuv::platform {
namespace {

using testing::PrivateBus;

void setProperty(const QDBusConnection& bus, const QString& service, const QString& path,
                 const QString& interface, const QString& name, const QVariant& value) {
    auto call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
    call.setArguments({interface, name, QVariant::fromValue(QDBusVariant(value))});
    ASSERT_EQ(bus.call(call, QDBus::Block, 5000).type(), QDBusMessage::ReplyMessage);
}

class PowerDaemonClientsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
        ASSERT_TRUE(bus_.isRunning());
    }
    PrivateBus bus_;
};

TEST_F(PowerDaemonClientsTest, LowPowerModeIsThePowerSaverProfile) {
    const PowerProfilesClient client(bus_.connection());
    EXPECT_FALSE(client.isPowerSaverActive()) << "no daemon";

    bus_.startMock("power_profiles_daemon");
    ASSERT_TRUE(bus_.waitForName(QStringLiteral("net.hadess.PowerProfiles")));
    EXPECT_FALSE(client.isPowerSaverActive()) << "balanced";
    setProperty(bus_.connection(), QStringLiteral("net.hadess.PowerProfiles"),
                QStringLiteral("/net/hadess/PowerProfiles"),
                QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("ActiveProfile"),
                QStringLiteral("power-saver"));
    EXPECT_TRUE(client.isPowerSaverActive());
}

TEST_F(PowerDaemonClientsTest, UPowerEstimatesComeFromTheDisplayDevice) {
    const UPowerClient client(bus_.connection());
    EXPECT_FALSE(client.timeEstimates()) << "no daemon";

    bus_.startMock("upower");
    ASSERT_TRUE(bus_.waitForName(QStringLiteral("org.freedesktop.UPower")));
    EXPECT_FALSE(client.timeEstimates()) << "no battery present";

    const QString service = QStringLiteral("org.freedesktop.UPower");
    const QString device = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
    const QString interface = QStringLiteral("org.freedesktop.UPower.Device");
    setProperty(bus_.connection(), service, device, interface, QStringLiteral("IsPresent"), true);
    setProperty(bus_.connection(), service, device, interface, QStringLiteral("TimeToEmpty"),
                QVariant::fromValue(qint64(7260)));
    const auto estimates = client.timeEstimates();
    ASSERT_TRUE(estimates);
    EXPECT_EQ(estimates->timeToEmptyMinutes, 121);
    EXPECT_FALSE(estimates->timeToFullChargeMinutes) << "UPower's 0 means it cannot tell";
}

}  // namespace
}  // namespace zuv::platform
