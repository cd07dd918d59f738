#include "platform/system/NotificationServerProbe.h"

#include <gtest/gtest.h>

#include "support/PrivateBus.h"

namespace zuv::platform {
namespace {

using testing::PrivateBus;

TEST(NotificationServerProbeTest, RunningServerIsAnOwnerOfTheNotificationsName) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    const NotificationServerProbe probe(bus.connection());
    EXPECT_FALSE(probe.isServerRunning());

    if (!testing::hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    bus.startMock("notification_daemon");
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    EXPECT_TRUE(probe.isServerRunning());
}

TEST(NotificationServerProbeTest, NoBusMeansNoServer) {
    testing::ensureQtApplication();
    EXPECT_FALSE(
        NotificationServerProbe(QDBusConnection(QStringLiteral("zuv-no-bus"))).isServerRunning());
}

}  // namespace
}  // namespace zuv::platform
