// Notifications through the real runtime binary placed inside an app bundle,
// with a mock notification server on a private session bus.

#include <gtest/gtest.h>

#include "ServiceRuntimeFixture.h"
#include "support/NotificationServerMock.h"
#include "support/PrivateBus.h"

namespace zuv::testing {
namespace {

using nlohmann::json;

Mp notificationMessage(Mp payload) {
    return Mp::map({{"type", "notification"}, {"payload", std::move(payload)}});
}

json nextFrame(DriverClient& driver) {
    const auto body = driver.readFrame();
    if (!body) return {};
    return json::from_msgpack(*body);
}

class NotificationsEndToEndTest : public ServiceRuntimeFixture {};

TEST_F(NotificationsEndToEndTest, AnswersQueriesAsMapsAndReportsClicksAsEvents) {
    if (!hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    bus.startMock("notification_daemon");
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    const auto executable = scratch.path() / "Demo.app/Contents/MacOS/zuv-runtime";
    placeRuntimeAt(executable);
    launch({{"DBUS_SESSION_BUS_ADDRESS", bus.address()}}, {}, executable.string());

    driver->sendFrame(
        notificationMessage(
            Mp::map({{"action", "push"},
                     {"notification", Mp::map({{"id", "n1"}, {"title", "Build done"}})}}))
            .bytes());
    ASSERT_TRUE(runtime->waitForOutput("\"NotificationService: Notification pushed: n1\"\n"))
        << runtime->output();
    driver->sendFrame(
        notificationMessage(Mp::map({{"action", "getDelivered"}, {"requestId", "q1"}})).bytes());
    EXPECT_EQ(nextFrame(*driver), json::parse(R"({"type": "notificationResponse", "requestId": "q1",
                              "data": {"notifications": [{"id": "n1", "title": "Build done",
                                                          "body": "", "subtitle": ""}]}})"));
    driver->sendFrame(notificationMessage(Mp::map({{"action", "getScheduledById"},
                                                   {"requestId", "q2"},
                                                   {"notificationId", "n1"}}))
                          .bytes());
    EXPECT_EQ(nextFrame(*driver),
              json::parse(R"({"type": "notificationResponse", "requestId": "q2", "data": {}})"));

    emitServerSignal(bus.connection(), "ActionInvoked", "us", {uint(1), QStringLiteral("default")});
    EXPECT_EQ(nextFrame(*driver),
              json::parse(R"({"type": "event", "nodeId": "n1", "event": "action:default"})"));
    quit();
}

}  // namespace
}  // namespace zuv::testing
