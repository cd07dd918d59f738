#include "app/core/ReplySenders.h"

#include <gtest/gtest.h>

#include "protocol/ZuvMessage.h"
#include "protocol/codec/Wire.h"
#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"
#include "utils/SecretNodes.h"

namespace zuv {
namespace {

using testing::CapturedOutput;
using testing::DriverClient;
using testing::Mp;
using testing::plainValueOf;
using testing::ScratchDir;

class ReplySendersTest : public ::testing::Test {
  protected:
    void connectDriver() {
        server = std::make_shared<SocketServer>(path, out.stream());
        server->start();
        ASSERT_TRUE(out.waitFor("Socket server listening on"));
        driver = std::make_unique<DriverClient>(path);
        ASSERT_TRUE(out.waitFor("Client connected"));
    }

    void startServerOnly() {
        server = std::make_shared<SocketServer>(path, out.stream());
        server->start();
        ASSERT_TRUE(out.waitFor("Socket server listening on"));
        handle->set(server);
    }

    std::string logText() const { return scratch.read("zuv.log"); }

    ScratchDir scratch;
    const std::string path = (scratch.path() / "s.sock").string();
    CapturedOutput out;
    Logger logger{LogConfig{}, (scratch.path() / "zuv.log").string()};
    std::shared_ptr<SocketServer> server;
    std::unique_ptr<DriverClient> driver;
    std::shared_ptr<ServerHandle> handle = std::make_shared<ServerHandle>();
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
    // the first frame the driver sees must be this one
    server->send(wire::writeBody(ZuvEvent{"event", "n", "marker"}));
    const auto body = driver->readFrame();
    ASSERT_TRUE(body);
    EXPECT_EQ(*plainValueOf(*body).get<PlainMap>()->at("event").get<std::string>(), "marker");
}

TEST_F(ReplySendersTest, EventReachesTheDriverAsOneFrameWithItsLogLines) {
    connectDriver();
    handle->set(server);
    makeEventSender(handle, logger)("node-7", "change:a:b,c");
    const auto body = driver->readFrame();
    ASSERT_TRUE(body);
    EXPECT_EQ(
        plainValueOf(*body),
        PlainValue(PlainMap{{"type", "event"}, {"nodeId", "node-7"}, {"event", "change:a:b,c"}}));
    const std::string log = logText();
    EXPECT_NE(log.find("| SocketServer:sendEvent:"), std::string::npos) << log;
    EXPECT_NE(
        log.find("SocketServer.sendEvent - nodeId: node-7, event: change:a:b,c, clientSocket: " +
                 std::to_string(server->clientSocket())),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("Event sent successfully"), std::string::npos);
}

TEST_F(ReplySendersTest, SecretEventTextReachesTheDriverButNotTheLog) {
    connectDriver();
    handle->set(server);
    SecretNodes::mark("password-field");
    makeEventSender(handle, logger)("password-field", "change:hunter2");
    SecretNodes::unmark("password-field");
    const auto body = driver->readFrame();
    ASSERT_TRUE(body);
    EXPECT_EQ(*plainValueOf(*body).get<PlainMap>()->at("event").get<std::string>(),
              "change:hunter2");
    EXPECT_EQ(logText().find("hunter2"), std::string::npos);
    EXPECT_NE(logText().find("event: change:<redacted>"), std::string::npos);
}

TEST_F(ReplySendersTest, SendsWithoutADriverAreDroppedWithTheirLines) {
    startServerOnly();
    makeEventSender(handle, logger)("n", "tap");
    makeServiceResponseSender(
        handle, out.stream())(ZuvServiceResponse{"serviceResponse", "battery", "r", {}});
    ZuvMessage::FileDialogResponse dialog;
    dialog.cancelled = true;
    makeFileDialogResponseSender(handle, out.stream())(dialog);
    server->stop();
    EXPECT_NE(logText().find("clientSocket: -1"), std::string::npos);
    EXPECT_NE(logText().find("No client socket, cannot send event"), std::string::npos);
    EXPECT_EQ(logText().find("Event sent successfully"), std::string::npos);
    const std::string lines = out.text();
    EXPECT_NE(lines.find("\"Sending service response for:\" \"battery\"\n"
                         "\"No client connected for service response\""),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("\"Sending file dialog response, cancelled:\" true\n"
                         "\"No client connected for file dialog response\""),
              std::string::npos)
        << lines;
    EXPECT_EQ(lines.find("sent successfully"), std::string::npos);
}

}  // namespace
}  // namespace zuv
