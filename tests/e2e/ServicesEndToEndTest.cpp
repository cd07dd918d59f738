// The platform services of the real runtime binary, asked over its socket,
// each with the machine part it talks to replaced by a private fixture.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "ServiceRuntimeFixture.h"
#include "app/services/KeychainService.h"
#include "support/LogindInhibitors.h"
#include "support/PrivateBus.h"
#include "support/PrivateKeyring.h"
#include "support/RunProgram.h"
#include "utils/Logger.h"

namespace zuv::testing {
namespace {

using nlohmann::json;
using Keys = std::set<std::string>;

class ServicesEndToEndTest : public ServiceRuntimeFixture {};

TEST_F(ServicesEndToEndTest, KeychainKeepsPasswordsInTheKeyringAndNeverPrintsThem) {
    if (!sharedKeyring().isReady()) GTEST_SKIP() << "gnome-keyring-daemon is not available";
    const std::string password = "correct horse \xc3\xa9 " + std::to_string(::getpid());
    const std::string replacement = password + " (new)";
    // Everything levelled goes to standard error and the log file as well.
    launch({{"DBUS_SESSION_BUS_ADDRESS", std::getenv("DBUS_SESSION_BUS_ADDRESS")},
            {"ZUV_LOG_FILE_ENABLED", "1"},
            {"ZUV_LOG_CONSOLE", "1"},
            {"ZUV_LOG_LEVEL", "DEBUG"}});

    const std::string service = "zuv-e2e";
    const std::string account = "driver@example.org";
    const auto item = [&](std::optional<std::string> secret = {}) {
        if (!secret) return Mp::map({{"service", service}, {"account", account}});
        return Mp::map({{"service", service}, {"account", account}, {"password", *secret}});
    };
    struct Step {
        std::string action;
        Mp params;
        json data;
        std::optional<std::string> held;  // what the keyring holds afterwards
    };
    const Step steps[] = {
        {"set", item(password), json::object({{"success", true}}), password},
        {"get", item(), json::object({{"password", password}}), password},
        {"exists", item(), json::object({{"exists", true}}), password},
        {"set", item(replacement), json::object({{"success", true}}), replacement},
        {"get", item(), json::object({{"password", replacement}}), replacement},
        {"delete", item(), json::object({{"success", true}}), std::nullopt},
        {"exists", item(), json::object({{"exists", false}}), std::nullopt},
        {"get", item(), json::object(), std::nullopt},
        {"delete", item(), json::object({{"success", true}}), std::nullopt},
    };
    const KeychainService keyring;  // this process on the same keyring daemon
    int number = 0;
    for (const auto& step : steps) {
        const std::string requestId = "key-" + std::to_string(++number);
        SCOPED_TRACE(requestId + " " + step.action);
        expectServiceAnswer(
            ask(*driver, serviceMessage("keychain", step.action, requestId, step.params)),
            "keychain", requestId, step.data);
        EXPECT_EQ(keyring.getPassword(service, account), step.held);
    }
    // A levelled line shows the logger was writing all along.
    driver->sendFrame(serviceMessage("launchAtLogin", "Status", "marker").bytes());
    ASSERT_TRUE(runtime->waitForError("Routing to LaunchAtLoginService: Status\n"));
    quit();

    for (const auto& secret : {password, replacement}) {
        EXPECT_EQ(runtime->output().find(secret), std::string::npos) << runtime->output();
        EXPECT_EQ(runtime->errors().find(secret), std::string::npos) << runtime->errors();
        EXPECT_EQ(fileText(std::string(kDefaultLogPath)).find(secret), std::string::npos);
    }
}

// A command prefix that runs a program in a network namespace of its own,
// with only a loopback interface: a plain one (root), else one inside a user
// namespace; nothing when the machine permits neither.
std::optional<std::vector<std::string>> emptyNetworkNamespaceCommand() {
    for (std::vector<std::string> command :
         {std::vector<std::string>{"/usr/bin/unshare", "--net"},
          std::vector<std::string>{"/usr/bin/unshare", "--user", "--map-root-user", "--net"}}) {
        auto probe = command;
        probe.push_back("true");
        if (runProgram(probe).exitStatus == 0) return command;
    }
    return std::nullopt;
}

TEST_F(ServicesEndToEndTest, ConnectivityWithOnlyLoopbackIsNotConnected) {
    const auto inEmptyNamespace = emptyNetworkNamespaceCommand();
    if (!inEmptyNamespace) GTEST_SKIP() << "making a network namespace is not permitted here";
    launch({}, *inEmptyNamespace);
    expectServiceAnswer(ask(*driver, serviceMessage("connectivity", "status", "net-1")),
                        "connectivity", "net-1",
                        json::object({{"isConnected", false},
                                      {"type", "none"},
                                      {"isExpensive", false},
                                      {"isConstrained", false}}));
}

TEST_F(ServicesEndToEndTest, PreventSleepHoldsLogindLocksUntilAllowSleepOrExit) {
    if (!hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    PrivateBus systemBus;
    ASSERT_TRUE(systemBus.isRunning());
    systemBus.startMock("logind");
    ASSERT_TRUE(systemBus.waitForName(QStringLiteral("org.freedesktop.login1")));
    launch({{"DBUS_SYSTEM_BUS_ADDRESS", systemBus.address()}});
    const auto held = [&] { return listInhibitors(systemBus.connection()); };

    const auto first =
        ask(*driver, serviceMessage("battery", "preventSleep", "sleep-1",
                                    Mp::map({{"reason", "Exporting"}, {"type", "system"}})));
    ASSERT_TRUE(first.map.is_object());
    EXPECT_EQ(first.dataKeys(), (Keys{"success", "assertionID"}));
    EXPECT_EQ(first.data("success"), true);
    EXPECT_TRUE(first.data("assertionID").is_number_integer());
    EXPECT_EQ(held(),
              (std::vector<LogindInhibitor>{{"sleep:idle", "zuv-runtime", "Exporting", "block"}}));

    const auto second = ask(*driver, serviceMessage("battery", "preventSleep", "sleep-2"));
    ASSERT_TRUE(second.map.is_object());
    EXPECT_NE(second.data("assertionID"), first.data("assertionID"));
    ASSERT_EQ(held().size(), 2u);
    EXPECT_EQ(held().back(),
              (LogindInhibitor{"idle", "zuv-runtime", "App preventing sleep", "block"}));

    // Without an id the newest lock goes; then nothing is remembered any more.
    expectServiceAnswer(ask(*driver, serviceMessage("battery", "allowSleep", "allow-1")), "battery",
                        "allow-1", json::object({{"success", true}}));
    ASSERT_TRUE(waitForInhibitorCount(systemBus.connection(), 1));
    EXPECT_EQ(held().front().why, "Exporting");
    expectServiceAnswer(ask(*driver, serviceMessage("battery", "allowSleep", "allow-2")), "battery",
                        "allow-2", errorData("No active sleep assertion"));

    // A lock never released goes with the process that holds it.
    quit();
    EXPECT_TRUE(waitForInhibitorCount(systemBus.connection(), 0));
}

TEST_F(ServicesEndToEndTest, PermissionsAnswerAStatusOrAGrantFlag) {
    PrivateBus sessionBus;
    ASSERT_TRUE(sessionBus.isRunning());
    launch({{"DBUS_SESSION_BUS_ADDRESS", sessionBus.address()}});
    const auto expectPermission = [&](const std::string& permission, const std::string& status) {
        SCOPED_TRACE(permission);
        const Mp params = Mp::map({{"permission", permission}});
        expectServiceAnswer(ask(*driver, serviceMessage("permissions", "check", "c", params)),
                            "permissions", "c", json::object({{"permissionStatus", status}}));
        expectServiceAnswer(ask(*driver, serviceMessage("permissions", "request", "r", params)),
                            "permissions", "r",
                            json::object({{"success", status == "authorized"}}));
    };

    // Capture devices are this machine's own: only the form is fixed.
    for (const std::string device : {"camera", "microphone"}) {
        const auto answer = ask(*driver, serviceMessage("permissions", "check", device,
                                                        Mp::map({{"permission", device}})));
        ASSERT_TRUE(answer.map.is_object());
        ASSERT_EQ(answer.dataKeys(), Keys{"permissionStatus"});
        const std::string status = answer.data("permissionStatus");
        EXPECT_TRUE((Keys{"authorized", "denied", "notDetermined"}.contains(status))) << status;
        expectPermission(device, status);
    }

    // Nobody shows notifications on an empty bus.
    expectPermission("notifications", "denied");
    if (!hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    sessionBus.startMock("notification_daemon");
    ASSERT_TRUE(sessionBus.waitForName(QStringLiteral("org.freedesktop.Notifications")));
    expectPermission("notifications", "authorized");
}

Mp permissionsRequest(const std::string& action, std::optional<Mp> permission) {
    if (!permission) return serviceMessage("permissions", action, "perm");
    return serviceMessage("permissions", action, "perm",
                          Mp::map({{"permission", std::move(*permission)}}));
}

// A request to a name outside the seven services, or an action that a
// service other than battery does not know, gets no answer: only a line.
struct ReportedCase {
    std::string name;
    Mp request;
    std::string diagnostic;
};

void PrintTo(const ReportedCase& c, std::ostream* out) {
    *out << c.name;
}

const ReportedCase kReportedCases[] = {
    {"ServiceNameCase", serviceMessage("Battery", "status", "n1"),
     "\"Unknown service:\" \"Battery\"\n"},
    {"EmptyServiceName", serviceMessage("", "status", "n2"), "\"Unknown service:\" \"\"\n"},
    {"HandlerNameAsService", serviceMessage("clipboard", "read", "n3"),
     "\"Unknown service:\" \"clipboard\"\n"},
    {"ConnectivityActionCase", serviceMessage("connectivity", "Status", "c1"),
     "\"Unknown connectivity action:\" \"Status\"\n"},
    {"KeychainActionCase",
     serviceMessage("keychain", "Get", "k1", Mp::map({{"service", "s"}, {"account", "a"}})),
     "\"Unknown keychain action:\" \"Get\"\n"},
    {"LaunchAtLoginActionCase", serviceMessage("launchAtLogin", "Status", "l1"),
     "\"Unknown launchAtLogin action:\" \"Status\"\n"},
    {"PermissionsActionCase", permissionsRequest("Check", Mp("camera")),
     "\"Unknown permissions action:\" \"Check\"\n"},
};

class ReportedRequestEndToEndTest : public ServiceRuntimeFixture,
                                    public ::testing::WithParamInterface<ReportedCase> {};

TEST_P(ReportedRequestEndToEndTest, GetsNoAnswerOnlyADiagnostic) {
    launch();
    expectNoAnswer(*driver, GetParam().request);
    EXPECT_TRUE(runtime->waitForOutput(GetParam().diagnostic)) << runtime->output();
}

INSTANTIATE_TEST_SUITE_P(Requests, ReportedRequestEndToEndTest, ::testing::ValuesIn(kReportedCases),
                         [](const auto& info) { return info.param.name; });

// Battery actions it does not know, and permission requests without a usable
// permission, get the error answer.
struct RefusedCase {
    std::string name;
    Mp request;
    std::string requestId;
    std::string service;
    std::string errorMessage;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << c.name;
}

const RefusedCase kRefusedCases[] = {
    {"BatteryActionCase", serviceMessage("battery", "Status", "b1"), "b1", "battery",
     "Unknown action: Status"},
    {"BatteryWithoutRequestId",
     Mp::map({{"type", "service"}, {"payload", Mp::map({{"service", "battery"}})}}), "", "battery",
     "Unknown action: "},
    {"PermissionsWithoutParams", permissionsRequest("check", {}), "perm", "permissions",
     "Missing 'permission' parameter"},
    {"UnknownActionWithoutPermission", permissionsRequest("Check", {}), "perm", "permissions",
     "Missing 'permission' parameter"},
    {"PermissionAsNumber", permissionsRequest("request", Mp(7)), "perm", "permissions",
     "Missing 'permission' parameter"},
    {"PermissionNameCase", permissionsRequest("check", Mp("Camera")), "perm", "permissions",
     "Unknown permission: Camera"},
    {"UnknownPermissionRequest", permissionsRequest("request", Mp("location")), "perm",
     "permissions", "Unknown permission: location"},
};

class RefusedRequestEndToEndTest : public ServiceRuntimeFixture,
                                   public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRequestEndToEndTest, GetsTheErrorAnswer) {
    const auto& c = GetParam();
    launch();
    expectServiceAnswer(ask(*driver, c.request), c.service, c.requestId, errorData(c.errorMessage));
}

INSTANTIATE_TEST_SUITE_P(Requests, RefusedRequestEndToEndTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zuv::testing
