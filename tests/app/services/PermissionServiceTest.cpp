#include "app/services/PermissionService.h"

#include <gtest/gtest.h>

#include <sstream>

#include "ServiceRoots.h"
#include "support/PrivateBus.h"
#include "support/ServiceAnswers.h"

namespace zuv {
namespace {

using testing::AnswerRecorder;
using testing::FakeMachine;
using testing::serviceRequest;
using Keys = std::set<std::string>;

class PermissionServiceTest : public ::testing::Test {
  protected:
    testing::WireAnswer ask(const PermissionService& service, const std::string& action,
                            std::optional<PlainMap> params) {
        service.handle(serviceRequest("permissions", action, "perm-1", std::move(params)),
                       recorder_.sender());
        return recorder_.single();
    }

    void expectError(const testing::WireAnswer& answer, const std::string& message) {
        EXPECT_EQ(answer.dataKeys(), (Keys{"success", "errorMessage"}));
        EXPECT_EQ(answer.data("success"), false);
        EXPECT_EQ(answer.data("errorMessage"), message);
    }

    FakeMachine machine_;
    AnswerRecorder recorder_;
    std::ostringstream out_;
};

TEST_F(PermissionServiceTest, PermissionParameterMustBeText) {
    const PermissionService service(machine_.roots(), out_);
    expectError(ask(service, "check", std::nullopt), "Missing 'permission' parameter");
    expectError(ask(service, "request", PlainMap{}), "Missing 'permission' parameter");
    expectError(ask(service, "check", PlainMap{{"permission", std::int64_t(1)}}),
                "Missing 'permission' parameter");
    expectError(ask(service, "revoke", std::nullopt), "Missing 'permission' parameter");
}

TEST_F(PermissionServiceTest, PermissionNamesMatchExactly) {
    const PermissionService service(machine_.roots(), out_);
    expectError(ask(service, "check", PlainMap{{"permission", "Camera"}}),
                "Unknown permission: Camera");
    expectError(ask(service, "request", PlainMap{{"permission", "location"}}),
                "Unknown permission: location");
}

TEST_F(PermissionServiceTest, CaptureDevicesFollowTheirNodes) {
    const PermissionService service(machine_.roots(), out_);
    const auto check = ask(service, "check", PlainMap{{"permission", "camera"}});
    EXPECT_EQ(check.keys(), testing::kEnvelopeKeys);
    EXPECT_EQ(check.map["service"], "permissions");
    EXPECT_EQ(check.dataKeys(), Keys{"permissionStatus"});
    EXPECT_EQ(check.data("permissionStatus"), "notDetermined");
    const auto request = ask(service, "request", PlainMap{{"permission", "camera"}});
    EXPECT_EQ(request.dataKeys(), Keys{"success"});
    EXPECT_EQ(request.data("success"), false);

    machine_.dev.write("video0", "");
    machine_.dev.write("snd/pcmC0D0c", "");
    for (const std::string permission : {"camera", "microphone"}) {
        EXPECT_EQ(
            ask(service, "check", PlainMap{{"permission", permission}}).data("permissionStatus"),
            "authorized");
        EXPECT_EQ(ask(service, "request", PlainMap{{"permission", permission}}).data("success"),
                  true);
    }
}

TEST_F(PermissionServiceTest, NotificationsNeedARunningServer) {
    testing::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    const PermissionService service(machine_.roots(bus.connection()), out_);
    const PlainMap notifications{{"permission", "notifications"}};
    EXPECT_EQ(ask(service, "check", notifications).data("permissionStatus"), "denied");
    EXPECT_EQ(ask(service, "request", notifications).data("success"), false);

    if (!testing::hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    bus.startMock("notification_daemon");
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    const auto check = ask(service, "check", notifications);
    EXPECT_EQ(check.dataKeys(), Keys{"permissionStatus"});
    EXPECT_EQ(check.data("permissionStatus"), "authorized");
    const auto request = ask(service, "request", notifications);
    EXPECT_EQ(request.dataKeys(), Keys{"success"});
    EXPECT_EQ(request.data("success"), true);
}

TEST_F(PermissionServiceTest, UnknownActionWithAPermissionIsOnlyReported) {
    const PermissionService service(machine_.roots(), out_);
    service.handle(
        serviceRequest("permissions", "Check", "perm-2", PlainMap{{"permission", "camera"}}),
        recorder_.sender());
    EXPECT_TRUE(recorder_.answers.empty());
    EXPECT_EQ(out_.str(), "\"Unknown permissions action:\" \"Check\"\n");
}

}  // namespace
}  // namespace zuv
