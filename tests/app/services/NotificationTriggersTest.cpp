#include "app/services/NotificationTriggers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace zuv {
namespace {

using namespace std::chrono;

TEST(NotificationTriggersTest, TimeStringsSetHourAndMinuteOnlyWhenTheyReadAsIntegers) {
    struct Case {
        const char* text;
        DateComponents expected;
    };
    const Case cases[] = {
        {"9:30", {.hour = 9, .minute = 30}},
        {"09:05:59", {.hour = 9, .minute = 5}},
        {"::7::8", {.hour = 7, .minute = 8}},
        {"+7:-1", {.hour = 7, .minute = -1}},
        {"25:99", {.hour = 25, .minute = 99}},
        {"8:xx", {.hour = 8}},
        {"8", {}},
        {"", {}},
        {" 8:30", {.minute = 30}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTimeString(c.text), c.expected) << c.text;
}

TEST(NotificationTriggersTest, InternetDatesNeedAFractionAndAZone) {
    const auto epochMs = [](const char* text) -> std::optional<std::int64_t> {
        const auto parsed = parseInternetDateTime(text);
        if (!parsed) return std::nullopt;
        return duration_cast<milliseconds>(parsed->time_since_epoch()).count();
    };
    EXPECT_EQ(epochMs("2026-01-02T03:04:05.500Z"), 1767323045500);
    EXPECT_EQ(epochMs("2026-01-02T05:04:05.25+02:00"), 1767323045250);
    EXPECT_EQ(epochMs("2026-01-01T22:04:05.0-0500"), 1767323045000);
    for (const char* bad :
         {"2026-01-02T03:04:05Z", "2026-01-02 03:04:05.1Z", "2026-02-30T03:04:05.1Z",
          "2026-01-02T03:04:05.1", "2026-01-02T24:00:00.0Z", "tomorrow"}) {
        EXPECT_FALSE(parseInternetDateTime(bad)) << bad;
    }
}

TEST(NotificationTriggersTest, TriggersRepeatAsTheirKindSaysAndFireWhenDue) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::ostringstream out;
    const auto build = [&](message::NotificationTrigger t) { return buildTrigger(t, out); };
    const auto now = sys_days(2026y / 5 / 1) + 10h + 15min;

    auto calendar = build({"calendar", {}, {}, "9:30", {}, {}, {}, {}, {}});
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->repeats);
    EXPECT_EQ(calendar->nextFire(now), sys_days(2026y / 5 / 2) + 9h + 30min);
    EXPECT_FALSE(build({"calendar", {}, {}, "9", {}, {}, {}, {}, {}})->nextFire(now));
    EXPECT_FALSE(build({"calendar", {}, {}, "25:00", {}, {}, {}, {}, {}})->nextFire(now));
    EXPECT_FALSE(build({"calendar", {}, {}, "9:30", {}, {}, {}, {}, false})->repeats);

    auto interval = build({"interval", {}, 90.0, {}, {}, {}, {}, {}, {}});
    ASSERT_TRUE(interval);
    EXPECT_FALSE(interval->repeats);
    EXPECT_EQ(interval->nextFire(now), now + 90s);

    auto date = build({"date", "2026-05-01T12:00:00.000Z", {}, {}, {}, {}, {}, {}, {}});
    ASSERT_TRUE(date);
    EXPECT_EQ(date->nextFire(now), sys_days(2026y / 5 / 1) + 12h);
    EXPECT_FALSE(date->nextFire(now + 3h));

    // No trigger at all: the notification shows at once.
    for (const message::NotificationTrigger& none :
         {message::NotificationTrigger{"Interval", {}, 5.0, {}, {}, {}, {}, {}, {}},
          message::NotificationTrigger{"interval", {}, 0.0, {}, {}, {}, {}, {}, {}},
          message::NotificationTrigger{"interval", {}, {}, {}, {}, {}, {}, {}, {}},
          message::NotificationTrigger{"date", "2026-05-01T12:00:00Z", {}, {}, {}, {}, {}, {}, {}},
          message::NotificationTrigger{"calendar", {}, {}, {}, {}, {}, {}, {}, {}}}) {
        EXPECT_FALSE(build(none)) << none.type;
    }
    const std::string log = out.str();
    EXPECT_NE(log.find("\"NotificationService.buildTrigger: Unknown trigger type: Interval\"\n"),
              std::string::npos);
    EXPECT_NE(log.find("\"NotificationService.buildTrigger: Interval <= 0, skipping\"\n"),
              std::string::npos);
    EXPECT_NE(log.find("\"NotificationService.buildTrigger: Failed to parse date: "
                       "2026-05-01T12:00:00Z\"\n"),
              std::string::npos);
    EXPECT_NE(log.find("type=interval, interval=90.0, date=nil"), std::string::npos);
}

}  // namespace
}  // namespace zuv
