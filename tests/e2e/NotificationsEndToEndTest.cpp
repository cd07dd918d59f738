// Notifications through the real runtime binary placed inside an app bundle,
// with a mock notification server on a private session bus.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "ServiceRuntimeFixture.h"
#include "support/EventLoopWait.h"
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

Mp scheduleMessage(const std::string& id, const std::string& title, double seconds) {
    return notificationMessage(
        Mp::map({{"action", "schedule"},
                 {"notification", Mp::map({{"id", id}, {"title", title}})},
                 {"trigger", Mp::map({{"type", "interval"}, {"interval", seconds}})}}));
}

class NotificationsEndToEndTest : public ServiceRuntimeFixture {
  protected:
    // Every test talks to a notification daemon on a private session bus.
    void SetUp() override {
        ServiceRuntimeFixture::SetUp();
        if (!hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
        ASSERT_TRUE(bus.isRunning());
        bus.startMock("notification_daemon");
        ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Runs the runtime from inside an app bundle, talking to `bus`.
    void launchInBundle(const PrivateBus& bus) {
        const auto executable = scratch.path() / "Demo.app/Contents/MacOS/zuv-runtime";
        if (!std::filesystem::exists(executable)) placeRuntimeAt(executable);
        launch({{"DBUS_SESSION_BUS_ADDRESS", bus.address()}}, {}, executable.string());
    }

    void schedule(const std::string& id, const std::string& title, double seconds) {
        driver->sendFrame(scheduleMessage(id, title, seconds).bytes());
        ASSERT_TRUE(
            runtime->waitForOutput("\"NotificationService: Notification scheduled: " + id + "\"\n"))
            << runtime->output();
    }

    // The suite's file of pending notifications, as JSON.
    json pendingFile() const {
        return json::parse(fileText(stateHome / "zuv/notifications/dev.zuv.runtime.json"));
    }

    PrivateBus bus;
};

// Whole seconds of the wall clock, as the mock server stamps its calls.
std::uint64_t wholeSeconds(std::chrono::system_clock::time_point when) {
    return std::uint64_t(
        std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count());
}

TEST_F(NotificationsEndToEndTest, AnswersQueriesAsMapsAndReportsClicksAsEvents) {
    launchInBundle(bus);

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

TEST_F(NotificationsEndToEndTest, AScheduledNotificationOutlivesARestartAndShowsOnceOnTime) {
    launchInBundle(bus);
    const auto due = std::chrono::system_clock::now() + std::chrono::seconds(6);
    schedule("later", "Stand up", 6.0);
    quit();
    EXPECT_EQ(pendingFile().size(), 1u);

    launchInBundle(bus);
    ASSERT_TRUE(waitUntil([&] { return !notifyCalls(bus.connection()).empty(); },
                          std::chrono::seconds(60)));
    const auto calls = notifyCalls(bus.connection());
    EXPECT_EQ(calls.front().summary, "Stand up");
    EXPECT_GE(calls.front().time, wholeSeconds(due));
    driver->sendFrame(
        notificationMessage(Mp::map({{"action", "getScheduled"}, {"requestId", "q"}})).bytes());
    EXPECT_EQ(nextFrame(*driver), json::parse(R"({"type": "notificationResponse", "requestId": "q",
                                                  "data": {"notifications": []}})"));
    quit();
    EXPECT_EQ(notifyCalls(bus.connection()).size(), 1u);
    EXPECT_EQ(pendingFile(), json::array());
}

TEST_F(NotificationsEndToEndTest, NothingCancelledBeforeARestartArrivesAfterIt) {
    launchInBundle(bus);
    const auto due = std::chrono::system_clock::now() + std::chrono::seconds(2);
    schedule("gone", "Gone", 2.0);
    schedule("gone-too", "Gone too", 3.0);
    driver->sendFrame(notificationMessage(Mp::map({{"action", "cancelAll"}})).bytes());
    ASSERT_TRUE(runtime->waitForOutput("\"NotificationService: All notifications cancelled\"\n"));
    quit();

    // A notice due after the cancelled ones: when it has come, they would have too.
    launchInBundle(bus);
    const auto left = std::chrono::duration<double>(due - std::chrono::system_clock::now());
    schedule("sentinel", "Sentinel", std::max(1.0, left.count() + 2.0));
    ASSERT_TRUE(waitUntil([&] { return !notifyCalls(bus.connection()).empty(); },
                          std::chrono::seconds(60)));
    quit();
    const auto calls = notifyCalls(bus.connection());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().summary, "Sentinel");
}

}  // namespace
}  // namespace zuv::testing
