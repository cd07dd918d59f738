#include <gtest/gtest.h>

#include <filesystem>

#include "AppDelegateFixture.h"
#include "UnavailableHost.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using testing::Journal;
using testing::Mp;

Mp message(const char* type, Mp payload = Mp::map({})) {
    return Mp::map({{"type", type}, {"payload", std::move(payload)}});
}

class AppDelegateDispatchTest : public testing::AppDelegateFixture {};

TEST_F(AppDelegateDispatchTest, StartUpRunsItsStepsInOrder) {
    launch(fakeHost(), (scratch.path() / "bin" / "zuv-runtime").string());
    EXPECT_EQ(journal, (Journal{"clearLog", "launchAtLogin", "notifications.configure",
                                "notifications.setup", "makeStatusBar", "setHotkeyHandler",
                                "setEventHandler", "setEventHandler"}));
    ASSERT_TRUE(out.waitFor("Socket server listening on " + socketPath));
    const std::string text = out.text();
    const std::string lines[] = {
        "\"Zuv runtime starting...\"\n",
        "\"Running in development mode - starting socket server immediately\"\n",
        "Zuv runtime version: 0.1.10\n",
        "Zuv runtime started, socket: " + socketPath + "\n",
    };
    std::size_t at = 0;
    for (const auto& line : lines) {
        const auto found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << text;
        at = found + line.size();
    }
}

TEST_F(AppDelegateDispatchTest, MessagesWaitForTheMainThreadAndKeepTheirOrder) {
    launchWithDriver(fakeHost());
    driver->sendFrame(message("render").bytes());
    driver->sendFrame(message("patch").bytes());
    ASSERT_TRUE(out.waitForCount("\"handleMessage called\"", 2));
    EXPECT_TRUE(journal.empty());  // nothing is handled on the socket thread
    runMainUntil([this] { return journal.size() >= 3; });
    EXPECT_EQ(journal,
              (Journal{"updateStatusBar nil nil", "updateStatusBar nil nil", "applyPatches 0"}));
    EXPECT_TRUE(out.waitFor("\"Patching - 0 patches\""));
}

TEST_F(AppDelegateDispatchTest, RenderHandsEachPartOnInOrder) {
    launchWithDriver(fakeHost());
    deliver(message("render",
                    Mp::map({{"statusBar", Mp::map({{"icon", "star.fill"}, {"title", "Ready"}})},
                             {"window", Mp::map({{"width", 300.0}})},
                             {"menu", Mp::list({Mp::map({{"id", "a"}}), Mp::map({{"id", "b"}})})},
                             {"hotkeys", Mp::list({"cmd+k"})},
                             {"fonts", Mp::map({{"Brand", "/fonts/brand.ttf"}})},
                             {"root", Mp::map({{"id", "root"}, {"type", "Text"}})}})));
    EXPECT_EQ(journal, (Journal{"registerFonts 1", "updateStatusBar star.fill Ready",
                                "updateWindowSize 300 nil", "updateMenu 2", "updateHotkeys cmd+k",
                                "updateContent Text"}));
    EXPECT_TRUE(out.waitFor("\"Rendering - icon:\" \"star.fill\" \"title:\" \"Ready\"\n"));
    EXPECT_TRUE(out.waitFor("\"Registering 1 custom fonts\"\n"));
    EXPECT_TRUE(out.waitFor("\"Updating content with root type:\" \"Text\"\n"));
}

TEST_F(AppDelegateDispatchTest, RenderWithoutBlocksClearsTheItemAndKeepsTheTree) {
    launchWithDriver(fakeHost());
    deliver(message("render", Mp::map({{"fonts", Mp::map({})}, {"hotkeys", Mp::list({})}})));
    EXPECT_EQ(journal, (Journal{"registerFonts 0", "updateStatusBar nil nil", "updateHotkeys"}));
    EXPECT_TRUE(out.waitFor("\"Rendering - icon:\" \"nil\" \"title:\" \"nil\"\n"));
    EXPECT_TRUE(out.waitFor("\"Registering 0 custom fonts\"\n"));
    EXPECT_TRUE(out.waitFor("\"No root view in payload\"\n"));
}

TEST_F(AppDelegateDispatchTest, PatchUpdatesTheItemAndAppliesEvenAnEmptyList) {
    launchWithDriver(fakeHost());
    deliver(message("patch", Mp::map({{"statusBar", Mp::map({{"title", "T"}})},
                                      {"window", Mp::map({{"height", 200.0}})}})));
    EXPECT_EQ(journal,
              (Journal{"updateStatusBar nil T", "updateWindowSize nil 200", "applyPatches 0"}));
    EXPECT_TRUE(out.waitFor("\"Patching - 0 patches\"\n"));
}

TEST_F(AppDelegateDispatchTest, RequestsReachTheirHandlersAndAnswersTheDriver) {
    launchWithDriver(fakeHost());
    deliver(message("clipboard", Mp::map({{"action", "read"}, {"requestId", "c1"}})));
    EXPECT_EQ(nextReply(),
              (PlainMap{{"type", "event"}, {"nodeId", "c1"}, {"event", "clipboard:fake"}}));
    deliver(message("userDefaults", Mp::map({{"action", "get"}})));
    deliver(message(
        "action",
        Mp::map({{"nodeId", "web"}, {"action", "reload"}, {"params", Mp::map({{"hard", true}})}})));
    deliver(message("notify", Mp::map({{"title", "Hi"}})));
    deliver(message("notification", Mp::map({{"action", "cancelAll"}})));
    EXPECT_EQ(journal, (Journal{"clipboard read", "userDefaults get", "handleAction web reload 1",
                                "notifications.legacy Hi", "notifications.handle cancelAll"}));
    for (const char* line :
         {"\"Clipboard - action:\" \"read\"", "\"UserDefaults - action:\" \"get\"",
          "\"Action - nodeId:\" \"web\" \"action:\" \"reload\"",
          "\"Notification (legacy) - title:\" \"Hi\"",
          "\"Notification - action:\" \"cancelAll\""}) {
        EXPECT_TRUE(out.waitFor(line)) << line;
    }
}

TEST_F(AppDelegateDispatchTest, FileDialogsAreHandedOnWithTheirAnswerSender) {
    launchWithDriver(fakeHost());
    deliver(message("fileDialog", Mp::map({{"action", "pickFiles"}, {"requestId", "f1"}})));
    EXPECT_EQ(nextReply(), (PlainMap{{"type", "fileDialogResponse"},
                                     {"requestId", "f1"},
                                     {"cancelled", false},
                                     {"files", PlainList{}}}));
    EXPECT_EQ(journal, (Journal{"fileDialogs.pickFiles"}));
    EXPECT_TRUE(out.waitFor("\"FileDialog - action:\" \"pickFiles\""));
}

TEST_F(AppDelegateDispatchTest, ServicesAreRoutedByExactName) {
    auto runtimeHost = fakeHost();
    ServiceRouter& services = runtimeHost->services;
    services.setHandler("battery", [this](const ZuvMessage::ServicePayload& payload,
                                          const ServiceResponseSender& sendResponse) {
        journal.push_back("battery " + payload.action);
        sendResponse(ZuvServiceResponse{"serviceResponse", "battery", payload.requestId, {}});
    });
    // As the service: its one action is "status".
    services.setHandler("connectivity", [this](const ZuvMessage::ServicePayload& payload,
                                               const ServiceResponseSender&) {
        if (payload.action != "status") {
            debugPrintTo(out.stream(), "Unknown connectivity action:", payload.action);
            return;
        }
        journal.push_back("connectivity " + payload.action);
    });
    services.setHandler(
        "screen", [this](const ZuvMessage::ServicePayload& payload, const ServiceResponseSender&) {
            debugPrintTo(out.stream(), "Not available yet:", "service " + payload.service);
        });
    EXPECT_FALSE(services.setHandler("battery", {}));
    launchWithDriver(std::move(runtimeHost));
    auto service = [](const char* name, const char* action, const char* id) {
        return message("service",
                       Mp::map({{"service", name}, {"action", action}, {"requestId", id}}));
    };
    deliver(service("Battery", "status", "x1"));
    deliver(service("connectivity", "watch", "x2"));
    deliver(service("screen", "info", "x3"));
    deliver(service("connectivity", "status", "x4"));
    deliver(service("battery", "status", "b1"));
    // The first answer the driver sees is the battery's: the others got none.
    EXPECT_EQ(nextReply(), (PlainMap{{"type", "serviceResponse"},
                                     {"service", "battery"},
                                     {"requestId", "b1"},
                                     {"data", PlainMap{}}}));
    EXPECT_EQ(journal, (Journal{"connectivity status", "battery status"}));
    EXPECT_TRUE(out.waitFor("\"Service - Battery:status\""));
    EXPECT_TRUE(out.waitFor("\"Unknown service:\" \"Battery\""));
    EXPECT_TRUE(out.waitFor("\"Unknown connectivity action:\" \"watch\""));
    EXPECT_TRUE(out.waitFor("\"Not available yet:\" \"service screen\""));
}

TEST_F(AppDelegateDispatchTest, SettingsWindowIsMadeOnFirstUseAndGetsAHandlerPerRender) {
    launchWithDriver(fakeHost());
    deliver(message("settingsOpen"));
    deliver(message("settingsRender", Mp::map({{"tabs", Mp::list({})}})));
    deliver(message("settingsRender", Mp::map({{"tabs", Mp::list({})}})));
    deliver(message("settingsClose"));
    EXPECT_EQ(journal, (Journal{"makeSettingsWindow", "settings.show", "settings.setOnEvent",
                                "settings.render 0", "settings.setOnEvent", "settings.render 0",
                                "settings.close"}));
    EXPECT_TRUE(out.waitFor("\"Settings render - tabs:\" 0"));
}

TEST_F(AppDelegateDispatchTest, QuitAndUnknownTypesTerminateWithoutAnAnswer) {
    launchWithDriver(fakeHost());
    deliver(message("quit"));
    EXPECT_EQ(terminations, 1);
    deliver(message("launchRockets"));
    EXPECT_EQ(terminations, 2);
    EXPECT_TRUE(out.waitFor("\"Quit message received\""));
    EXPECT_FALSE(driver->hasPendingBytes());
}

TEST_F(AppDelegateDispatchTest, ShutdownStopsTheServerAndTheHotkeys) {
    launchWithDriver(fakeHost());
    delegate->applicationWillTerminate();
    EXPECT_EQ(journal, (Journal{"hotkeys.cleanup"}));
    EXPECT_FALSE(std::filesystem::exists(socketPath));
    EXPECT_TRUE(driver->closedByPeer());
}

TEST_F(AppDelegateDispatchTest, HotkeysAndNotificationCallbacksReachTheDriver) {
    launchWithDriver(fakeHost());
    host->fakeHotkeys.handler_("cmd+shift+k");
    EXPECT_EQ(nextReply(),
              (PlainMap{{"type", "event"}, {"nodeId", "hotkey"}, {"event", "hotkey:cmd+shift+k"}}));
    NotificationResponse response;
    response.requestId = "n1";
    response.data.granted = false;
    host->notifications->sendResponse_(response);
    EXPECT_EQ(nextReply(), (PlainMap{{"type", "notificationResponse"},
                                     {"requestId", "n1"},
                                     {"data", PlainMap{{"granted", false}}}}));
    host->statusBar->handler_("_app", "appear");
    EXPECT_EQ(nextReply(), (PlainMap{{"type", "event"}, {"nodeId", "_app"}, {"event", "appear"}}));
}

TEST_F(AppDelegateDispatchTest, FeaturesNotBuiltYetAreReportedAndNeverAnswered) {
    launchWithDriver(std::make_unique<testing::UnavailableHost>(out.stream()));
    deliver(message("render", Mp::map({{"root", Mp::map({{"id", "r"}, {"type", "Text"}})},
                                       {"hotkeys", Mp::list({"cmd+k"})}})));
    deliver(message("clipboard", Mp::map({{"action", "read"}, {"requestId", "c"}})));
    deliver(message("settingsOpen"));
    deliver(message("fileDialog", Mp::map({{"action", "saveFile"}, {"requestId", "s"}})));
    deliver(message("userDefaults", Mp::map({{"action", "get"}, {"requestId", "u"}})));
    deliver(message("notification", Mp::map({{"action", "push"}})));
    for (const char* feature :
         {"status bar", "hotkeys", "clipboard", "settings window", "file dialogs", "user defaults",
          "notifications", "launch at login registration"}) {
        EXPECT_TRUE(out.waitFor("\"Not available yet:\" \"" + std::string(feature) + "\""))
            << feature;
    }
    EXPECT_FALSE(driver->hasPendingBytes());
}

TEST_F(AppDelegateDispatchTest, AJobWhoseDelegateIsGoneOnlyWritesItsLine) {
    launchWithDriver(fakeHost());
    driver->sendFrame(message("clipboard", Mp::map({{"action", "write"}})).bytes());
    ASSERT_TRUE(out.waitFor("\"handleMessage called\""));
    while (mainQueue.pendingCount() == 0) std::this_thread::yield();
    delegate->applicationWillTerminate();
    delegate.reset();
    journal.clear();
    mainQueue.runPending();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(out.waitFor("\"Clipboard - action:\" \"write\""));
}

}  // namespace
}  // namespace zuv
