#include "app/core/ReplySenders.h"

#include <gtest/gtest.h>

#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::CapturedOutput;
using testing::DriverClient;
using testing::Mp;
using testing::plainValueOf;
using testing::ScratchDir;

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

class ReplySendersTest : public ::testing::Test {
  protected:
    void connectDriver() {
        server = std::make_shared<SocketServer>(path, out.stream());
        server->start();
        ASSERT_TRUE(out.waitFor("Socket server listening on"));
        driver = std::make_unique<DriverClient>(path);
        ASSERT_TRUE(out.waitFor("Client connected"));
    }

    ScratchDir scratch;
    const std::string path = (scratch.path() / "s.sock").string();
    CapturedOutput out;
    std::shared_ptr<SocketServer> server;
    std::unique_ptr<DriverClient> driver;
};

TEST_F(ReplySendersTest, SendersMadeBeforeTheServerWorkOnceItIsSet) {
    auto handle = std::make_shared<ServerHandle>();
    const EventSender sendEvent = makeEventSender(handle);
    const ServiceResponseSender sendService = makeServiceResponseSender(handle);
    const FileDialogResponseSender sendDialog = makeFileDialogResponseSender(handle);
    const NotificationResponseSender sendNotification =
        makeNotificationResponseSender(handle, out.stream());
    sendEvent("early", "lost");  // no server: nothing, no failure

    connectDriver();
    handle->set(server);
    sendEvent("n1", "tap");
    sendService(ZuvServiceResponse{"serviceResponse", "battery", "r1", {}});
    ZuvMessage::FileDialogResponse dialog;
    dialog.type = "fileDialogResponse";
    dialog.requestId = "d1";
    dialog.cancelled = true;
    sendDialog(dialog);
    NotificationResponse notification;
    notification.requestId = "q1";
    notification.data.granted = true;
    sendNotification(notification);

    const PlainValue expected[] = {
        PlainMap{{"type", "event"}, {"nodeId", "n1"}, {"event", "tap"}},
        PlainMap{{"type", "serviceResponse"},
                 {"service", "battery"},
                 {"requestId", "r1"},
                 {"data", PlainMap{}}},
        PlainMap{{"type", "fileDialogResponse"}, {"requestId", "d1"}, {"cancelled", true}},
        PlainMap{{"type", "notificationResponse"},
                 {"requestId", "q1"},
                 {"data", PlainMap{{"granted", true}}}},
    };
    for (const auto& value : expected) {
        const auto body = driver->readFrame();
        ASSERT_TRUE(body);
        EXPECT_EQ(plainValueOf(*body), value);
    }
}

TEST_F(ReplySendersTest, SendersDoNothingOnceTheirOwnerIsGone) {
    connectDriver();
    auto handle = std::make_shared<ServerHandle>();
    handle->set(server);
    const EventSender sendEvent = makeEventSender(handle);
    const NotificationResponseSender sendNotification = makeNotificationResponseSender(handle);
    handle.reset();
    sendEvent("n", "gone");
    sendNotification(NotificationResponse{});
    server->sendEvent("n", "marker");  // the first frame the driver sees must be this one
    const auto body = driver->readFrame();
    ASSERT_TRUE(body);
    EXPECT_EQ(*plainValueOf(*body).get<PlainMap>()->at("event").get<std::string>(), "marker");
}

}  // namespace
}  // namespace zuv
