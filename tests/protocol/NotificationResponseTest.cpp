#include "protocol/NotificationResponse.h"

#include <gtest/gtest.h>

#include "support/DriverClient.h"

namespace zuv {
namespace {

using testing::plainValueOf;

TEST(NotificationResponseTest, MapCarriesOnlyWhatIsSetAndAlwaysData) {
    struct Case {
        const char* name;
        NotificationResponse response;
        PlainMap expected;
    };
    NotificationResponse full;
    full.requestId = "q1";
    full.data.granted = true;
    full.data.success = false;
    full.data.error = "denied";
    full.data.notifications = std::vector<PlainMap>{PlainMap{
        {"id", "a"},
        {"count", std::int64_t(1)},
        {"ratio", 2.5},
        {"sound", true},
        {"userInfo", PlainMap{{"k", "v"}, {"texts", PlainList{"x"}}}},
        {"texts", PlainList{"x", "y"}},
        {"missing", PlainValue()},
        {"actions", PlainList{PlainMap{{"id", "ok"}}}},
    }};
    full.data.notification = PlainMap{};
    NotificationResponse emptyList;
    emptyList.requestId = "q2";
    emptyList.data.notifications = std::vector<PlainMap>{};
    const Case cases[] = {
        {"nothing set",
         NotificationResponse{},
         {{"type", "notificationResponse"}, {"data", PlainMap{}}}},
        {"every field",
         full,
         {{"type", "notificationResponse"},
          {"requestId", "q1"},
          {"data", PlainMap{{"granted", true},
                            {"success", false},
                            {"error", "denied"},
                            {"notification", PlainMap{}},
                            {"notifications", PlainList{PlainMap{
                                                  {"id", "a"},
                                                  {"count", std::int64_t(1)},
                                                  {"ratio", 2.5},
                                                  {"sound", true},
                                                  {"userInfo", PlainMap{{"k", "v"}}},
                                                  {"actions", PlainList{PlainMap{{"id", "ok"}}}},
                                              }}}}}}},
        {"empty list",
         emptyList,
         {{"type", "notificationResponse"},
          {"requestId", "q2"},
          {"data", PlainMap{{"notifications", PlainList{}}}}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainValueOf(writeNotificationResponse(c.response)), PlainValue(c.expected))
            << c.name;
    }
}

TEST(NotificationResponseTest, IntegersAndBooleansKeepTheirEncodings) {
    NotificationResponse response;
    response.data.notification = PlainMap{{"n", std::int64_t(1)}, {"b", true}};
    const std::string body = writeNotificationResponse(response);
    // fixint 1 and true, never one for the other
    EXPECT_NE(body.find(std::string("\xa1n\x01", 3)), std::string::npos);
    EXPECT_NE(body.find(std::string("\xa1"
                                    "b\xc3",
                                    3)),
              std::string::npos);
}

}  // namespace
}  // namespace zuv
