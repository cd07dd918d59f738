// The notification service against a mock notification server on a private
// session bus, and its notify-send path outside an app bundle.

#include "app/services/NotificationService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <QCoreApplication>

#include "support/CapturedOutput.h"
#include "support/NotificationServerMock.h"
#include "support/PrivateBus.h"
#include "support/ScratchDir.h"

namespace zuv::testing {
namespace {

using message::NotificationConfig;
using message::NotificationPayload;
using message::NotificationTrigger;
using Event = std::pair<std::string, std::string>;

// Runs the main loop (D-Bus replies and signals, timers) until `done` holds.
template <class Condition>
bool spinUntil(Condition done, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

PlainMap notificationMap(const std::string& id, const std::string& title, const std::string& body,
                         const std::string& subtitle) {
    return PlainMap{{"id", id}, {"title", title}, {"body", body}, {"subtitle", subtitle}};
}

NotificationPayload request(std::string action, std::optional<std::string> requestId = {},
                            std::optional<std::string> notificationId = {}) {
    NotificationPayload payload;
    payload.action = std::move(action);
    payload.requestId = std::move(requestId);
    payload.notificationId = std::move(notificationId);
    return payload;
}

class NotificationServiceTest : public ::testing::Test {
  protected:
    // A service whose executable sits at `executable` (inside a bundle or not).
    void makeService(const std::string& executable, const QDBusConnection& bus) {
        NotificationService::Setting setting{bus, [executable] { return executable; }, pendingFile};
        setting.out = &out.stream();
        service = std::make_unique<NotificationService>(std::move(setting));
        service->configure([this](const NotificationResponse& r) { responses.push_back(r); },
                           [this](const std::string& node, const std::string& event) {
                               events.emplace_back(node, event);
                           });
    }

    // The one answer to `payload`.
    NotificationResponse::ResponseData ask(const NotificationPayload& payload) {
        responses.clear();
        service->handle(payload);
        EXPECT_EQ(responses.size(), 1u);
        if (responses.empty()) return {};
        EXPECT_EQ(responses.front().type, "notificationResponse");
        EXPECT_EQ(responses.front().requestId, payload.requestId);
        return responses.front().data;
    }

    bool printed(const std::string& line) {
        return spinUntil([&] { return out.text().find(line) != std::string::npos; });
    }

    ScratchDir scratch;
    const std::filesystem::path pendingFile = scratch.path() / "state/pending.json";
    CapturedOutput out;
    std::vector<NotificationResponse> responses;
    std::vector<Event> events;
    std::unique_ptr<NotificationService> service;
};

TEST_F(NotificationServiceTest, InABundleTheDesktopServerShowsQueriesAndReportsReactions) {
    if (!hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    bus.startMock("notification_daemon", R"({"capabilities": "body actions"})");
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    makeService((scratch.path() / "Demo.app/Contents/MacOS/zuv-runtime").string(),
                bus.connection());
    ASSERT_TRUE(service->isRunningFromAppBundle());
    service->setupNotificationCenter();
    EXPECT_EQ(out.text().find("Skipping setup"), std::string::npos);

    NotificationConfig first{
        "n1",         "Hello",
        "World",      "Sub",
        std::nullopt, std::vector<message::NotificationActionConfig>{{"open", "Open", {}, {}}}};
    auto push = request("push");
    push.notification = first;
    service->handle(push);
    ASSERT_TRUE(printed("\"NotificationService: Notification pushed: n1\"\n")) << out.text();
    // A second push under the same id keeps the first action set.
    first.actions->front().title = "Changed";
    push.notification = first;
    service->handle(push);
    ASSERT_TRUE(spinUntil([&] { return notifyCalls(bus.connection()).size() == 2; }));
    for (const auto& call : notifyCalls(bus.connection())) {
        EXPECT_EQ(call.summary, "Hello");
        EXPECT_EQ(call.body, "Sub\nWorld");
        EXPECT_EQ(call.actions, (QStringList{"default", "", "open", "Open"}));
    }
    EXPECT_EQ(ask(request("getDelivered", "d1")).notifications,
              (std::vector<PlainMap>{notificationMap("n1", "Hello", "World", "Sub")}));

    // A timed one waits in the scheduled list, then shows.
    auto schedule = request("schedule");
    schedule.notification = NotificationConfig{"s1", "Later", std::nullopt, std::nullopt, {}, {}};
    schedule.trigger = NotificationTrigger{"interval", {}, 0.3, {}, {}, {}, {}, {}, {}};
    service->handle(schedule);
    EXPECT_TRUE(service->hasRunningTimer());
    EXPECT_EQ(ask(request("getScheduled", "s-list")).notifications,
              (std::vector<PlainMap>{notificationMap("s1", "Later", "", "")}));
    ASSERT_TRUE(printed("\"NotificationService: Notification pushed: s1\"\n")) << out.text();
    EXPECT_FALSE(service->hasRunningTimer());
    EXPECT_EQ(ask(request("getScheduled", "s-empty")).notifications, std::vector<PlainMap>{});
    EXPECT_EQ(ask(request("getDeliveredById", "by-id", "s1")).notification,
              notificationMap("s1", "Later", "", ""));

    // Cancelled before it fires: gone from the list, no timer left.
    schedule.notification->id = "s2";
    schedule.trigger->interval = 60.0;
    service->handle(schedule);
    service->handle(request("cancel", std::nullopt, "s2"));
    EXPECT_FALSE(ask(request("getScheduledById", "gone", "s2")).notification.has_value());
    EXPECT_FALSE(service->hasRunningTimer());

    // A repeating interval under a minute is refused; an unknown trigger shows at once.
    schedule.notification->id = "s3";
    schedule.trigger->interval = 5.0;
    schedule.trigger->repeats = true;
    service->handle(schedule);
    EXPECT_TRUE(
        printed("\"NotificationService: Failed to schedule notification: a repeating "
                "interval must be at least 60 seconds\"\n"));
    schedule.trigger->type = "Interval";
    service->handle(schedule);
    EXPECT_TRUE(
        printed("\"NotificationService: WARNING - trigger is nil, notification will fire "
                "immediately!\"\n"));
    EXPECT_TRUE(printed("\"NotificationService: Notification scheduled: s3\"\n"));
    EXPECT_EQ(ask(request("getScheduled", "none-left")).notifications, std::vector<PlainMap>{});
    EXPECT_FALSE(service->hasRunningTimer());

    // The server numbers notifications from 1; n1 was replaced in place, s1 is 2.
    emitServerSignal(bus.connection(), "ActionInvoked", "us", {uint(1), QStringLiteral("open")});
    ASSERT_TRUE(spinUntil([&] { return events.size() == 1; }));
    emitServerSignal(bus.connection(), "NotificationClosed", "uu", {uint(2), uint(2)});
    ASSERT_TRUE(spinUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<Event>{{"n1", "action:open"}, {"s1", "action:dismiss"}}));
    EXPECT_EQ(ask(request("getDelivered", "d2")).notifications,
              (std::vector<PlainMap>{notificationMap("s3", "Later", "", "")}));
}

TEST_F(NotificationServiceTest, ScheduledNotificationsOutliveTheServiceInTheirFile) {
    if (!hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    bus.startMock("notification_daemon");
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    const std::string executable = (scratch.path() / "Demo.app/Contents/MacOS/zuv").string();
    makeService(executable, bus.connection());
    service->setupNotificationCenter();

    auto schedule = request("schedule");
    schedule.trigger = NotificationTrigger{"interval", {}, 0.5, {}, {}, {}, {}, {}, {}};
    schedule.notification = NotificationConfig{
        "missed",
        "Stretch",
        "Now",
        std::nullopt,
        message::NotificationSoundConfig{"x", true, 0.5},
        std::vector<message::NotificationActionConfig>{{"ok", "OK", {{"foreground"}}, {}}}};
    service->handle(schedule);
    schedule.trigger = NotificationTrigger{"interval", {}, 3600.0, {}, {}, {}, {}, {}, {}};
    for (const char* id : {"hourly", "cancelled"}) {
        schedule.notification = NotificationConfig{id, id, {}, {}, {}, {}};
        service->handle(schedule);
    }
    service->handle(request("cancel", std::nullopt, "cancelled"));
    ASSERT_TRUE(std::filesystem::exists(pendingFile));
    EXPECT_EQ(std::filesystem::status(pendingFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Gone before "missed" came due: nothing was shown.
    service.reset();
    EXPECT_TRUE(notifyCalls(bus.connection()).empty());
    const auto missedDue = std::chrono::system_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::system_clock::now() < missedDue) std::this_thread::yield();

    // The next service shows what came due meanwhile once, and keeps the rest.
    makeService(executable, bus.connection());
    service->setupNotificationCenter();
    ASSERT_TRUE(printed("\"NotificationService: Notification pushed: missed\"\n")) << out.text();
    const auto calls = notifyCalls(bus.connection());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.front().summary, "Stretch");
    EXPECT_EQ(calls.front().actions, (QStringList{"default", "", "ok", "OK"}));
    EXPECT_EQ(ask(request("getScheduled", "left")).notifications,
              (std::vector<PlainMap>{notificationMap("hourly", "hourly", "", "")}));
    EXPECT_TRUE(service->hasRunningTimer());
    service->handle(request("cancelAll"));
    service.reset();
    makeService(executable, bus.connection());
    service->setupNotificationCenter();
    EXPECT_EQ(ask(request("getScheduled", "none")).notifications, std::vector<PlainMap>{});
    EXPECT_FALSE(service->hasRunningTimer());
    EXPECT_EQ(notifyCalls(bus.connection()).size(), 1u);
}

TEST_F(NotificationServiceTest, CalendarTriggersMissingComponentsAreStillScheduled) {
    PrivateBus bus;  // nothing is shown here
    const std::string executable = (scratch.path() / "Demo.app/Contents/MacOS/zuv").string();
    makeService(executable, bus.connection());
    service->setupNotificationCenter();
    auto schedule = request("schedule");
    // "9" sets no component: no coming time matches, so it is listed but never shown.
    for (const char* fromTime : {"9", "8:xx"}) {
        schedule.notification = NotificationConfig{fromTime, "Daily", {}, {}, {}, {}};
        schedule.trigger = NotificationTrigger{"calendar", {}, {}, fromTime, {}, {}, {}, {}, {}};
        service->handle(schedule);
        EXPECT_TRUE(printed(
            "\"NotificationService: Notification scheduled: " + std::string(fromTime) + "\"\n"))
            << out.text();
    }
    const std::vector<PlainMap> both{notificationMap("9", "Daily", "", ""),
                                     notificationMap("8:xx", "Daily", "", "")};
    EXPECT_EQ(ask(request("getScheduled", "q1")).notifications, both);
    EXPECT_TRUE(service->hasRunningTimer());  // 8 o'clock comes
    service->handle(request("cancel", std::nullopt, "8:xx"));
    EXPECT_FALSE(service->hasRunningTimer());

    // Both kinds read back from the file as they were.
    service.reset();
    makeService(executable, bus.connection());
    service->setupNotificationCenter();
    EXPECT_EQ(ask(request("getScheduled", "q2")).notifications,
              std::vector<PlainMap>{notificationMap("9", "Daily", "", "")});
    EXPECT_FALSE(service->hasRunningTimer());
}

TEST_F(NotificationServiceTest, ADamagedPendingFileGivesOneLineAndAnEmptyList) {
    PrivateBus bus;  // no server needed
    const std::string executable = (scratch.path() / "Demo.app/Contents/MacOS/zuv").string();
    const std::string damaged[] = {
        "{nope",
        "{}",
        R"([{"trigger": {"kind": "interval", "interval": 5.0, "repeats": false}}])",
        R"([{"notification": {"id": 7, "title": "t"},
             "trigger": {"kind": "interval", "interval": 5.0, "repeats": false}}])",
        R"([{"notification": {"id": "a", "title": "t"}, "trigger": {"kind": "weekly"}}])",
        R"([{"notification": {"id": "a", "title": "t"},
             "trigger": {"kind": "calendar", "repeats": true}, "due": 1e300}])",
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(pendingFile);
        scratch.write(pendingFile.lexically_relative(scratch.path()), text);
        out.clear();
        makeService(executable, bus.connection());
        service->setupNotificationCenter();
        const std::string lines = out.text();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
        EXPECT_NE(lines.find("\"NotificationService: Pending notifications not read from " +
                             pendingFile.string()),
                  std::string::npos)
            << lines;
        EXPECT_EQ(ask(request("getScheduled", "q")).notifications, std::vector<PlainMap>{});
        EXPECT_FALSE(service->hasRunningTimer());
    }
    // A folder where the file should be cannot be read either.
    std::filesystem::remove_all(pendingFile);
    std::filesystem::create_directories(pendingFile);
    out.clear();
    makeService(executable, bus.connection());
    service->setupNotificationCenter();
    EXPECT_NE(out.text().find("Pending notifications not read from"), std::string::npos);
    EXPECT_EQ(ask(request("getScheduled", "q")).notifications, std::vector<PlainMap>{});
}

TEST_F(NotificationServiceTest, OutsideABundleNotifySendGetsEveryTextAsOneArgument) {
    // A stub notify-send first on PATH records its arguments, one per line.
    const auto bin = scratch.path() / "bin";
    std::filesystem::create_directories(bin);
    const auto record = scratch.path() / "argv";
    std::ofstream(bin / "notify-send")
        << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << record.string()
        << ".part && mv " << record.string() << ".part " << record.string() << "\n";
    std::filesystem::permissions(bin / "notify-send", std::filesystem::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    PrivateBus bus;  // no server on it
    makeService("/usr/lib/zuv/zuv-runtime", bus.connection());
    service->setupNotificationCenter();
    EXPECT_NE(out.text().find("\"NotificationService: Skipping setup (not running from .app "
                              "bundle)\"\n"),
              std::string::npos);

    const std::string hostile = "--help \"$(touch pwned)\"; `id` \\ ' ";
    auto push = request("push");
    push.notification = NotificationConfig{
        "x", hostile, "b<o>dy", std::nullopt, message::NotificationSoundConfig{"default", {}, {}},
        {}};
    service->handle(push);
    ASSERT_TRUE(spinUntil([&] { return std::filesystem::exists(record); }));
    ::setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(record);
    std::vector<std::string> argv;
    for (std::string line; std::getline(in, line);) argv.push_back(line);
    EXPECT_EQ(argv, (std::vector<std::string>{"--app-name=zuv-runtime",
                                              "--hint=string:sound-name:message-new-instant", "--",
                                              hostile, "b<o>dy"}));
    EXPECT_FALSE(std::filesystem::exists(scratch.path() / "pwned"));
    EXPECT_TRUE(printed("\"NotificationService: Notification pushed via notify-send: x\"\n"));

    // Nothing is kept outside a bundle: empty answers, permission granted.
    EXPECT_EQ(ask(request("getScheduled", "q1")).notifications, std::vector<PlainMap>{});
    EXPECT_FALSE(ask(request("getDeliveredById", "q2", "x")).notification.has_value());
    EXPECT_EQ(ask(request("requestPermission", "q3")).granted, true);
    auto schedule = request("schedule");
    schedule.notification = push.notification;
    schedule.trigger = NotificationTrigger{"interval", {}, 5.0, {}, {}, {}, {}, {}, {}};
    service->handle(schedule);
    EXPECT_TRUE(printed("\"NotificationService: Scheduling not available in dev mode\"\n"));
    EXPECT_FALSE(service->hasRunningTimer());
    // Unknown actions and requests without what they need answer nothing.
    responses.clear();
    service->handle(request("Push", "r1"));
    service->handle(request("cancel", "r2"));
    service->handle(request("getScheduledById", "r3"));
    EXPECT_TRUE(responses.empty());
    EXPECT_TRUE(printed("\"NotificationService: Unknown action: Push\"\n"));
}

}  // namespace
}  // namespace zuv::testing
