#pragma once

// A delegate started for real on a manual main queue (the test thread plays
// the main thread), with every feature a fake that writes to one journal.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "FakeHosts.h"
#include "app/core/AppDelegate.h"
#include "platform/dispatch/ManualMainQueue.h"
#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"

namespace zuv::testing {

class AppDelegateFixture : public ::testing::Test {
  protected:
    ~AppDelegateFixture() override {
        if (delegate) delegate->applicationWillTerminate();
    }

    AppFeatures fakeFeatures() {
        AppFeatures features;
        features.makeStatusBar = [this] {
            journal.push_back("makeStatusBar");
            auto statusBar = std::make_unique<FakeStatusBar>(journal);
            this->statusBar = statusBar.get();
            return statusBar;
        };
        features.makeSettingsWindow = [this] {
            journal.push_back("makeSettingsWindow");
            return std::make_unique<FakeSettingsWindow>(journal);
        };
        features.makeNotificationService = [this] {
            auto service = std::make_unique<FakeNotifications>(journal);
            notifications = service.get();
            return service;
        };
        auto hotkeyManager = std::make_unique<FakeHotkeys>(journal);
        hotkeys = hotkeyManager.get();
        features.hotkeys = std::move(hotkeyManager);
        features.fonts = std::make_unique<FakeFonts>(journal);
        features.fileDialogs = std::make_unique<FakeFileDialogs>(journal);
        features.clipboard = [this](const ZuvMessage::ClipboardPayload& payload,
                                    const EventSender& sendEvent) {
            journal.push_back("clipboard " + payload.action);
            sendEvent(payload.requestId.value_or(""), "clipboard:fake");
        };
        features.userDefaults = [this](const ZuvMessage::UserDefaultsPayload& payload,
                                       const EventSender&) {
            journal.push_back("userDefaults " + payload.action);
        };
        features.registerLaunchAtLoginIfNeeded = [this] { journal.push_back("launchAtLogin"); };
        features.services = ServiceRouter(out.stream(), logger);
        return features;
    }

    void launch(AppFeatures features, const std::string& executable) {
        delegate = std::make_shared<AppDelegate>(
            AppPlatform{
                .mainQueue = mainQueue,
                .terminate = [this] { ++terminations; },
                .runCriticalAlert = [this](const CriticalAlert& alert) { alerts.push_back(alert); },
                .executablePath = executable,
                .socketSetting = socketPath,
                .clearLog = [this] { journal.push_back("clearLog"); },
                .out = out.stream(),
                .logger = logger,
            },
            std::move(features));
        delegate->applicationDidFinishLaunching();
    }

    // Development mode, with a driver connected.
    void launchWithDriver(AppFeatures features) {
        launch(std::move(features), (scratch.path() / "bin" / "zuv-runtime").string());
        driver = std::make_unique<DriverClient>(socketPath);
        ASSERT_TRUE(out.waitFor("Client connected"));
        journal.clear();
    }

    // Sends one message as the driver and runs the main-thread job it makes.
    void deliver(const Mp& message) {
        driver->sendFrame(message.bytes());
        ASSERT_EQ(mainQueue.runWhenPosted(std::chrono::seconds(20)), 1u);
    }

    // Runs main-thread jobs until `done` holds (jobs come from other threads).
    template <class Done>
    void runMainUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            mainQueue.runWhenPosted(std::chrono::milliseconds(50));
        }
    }

    PlainMap nextReply() {
        const auto body = driver->readFrame();
        if (!body) return {};
        return plainMapOf(*body);
    }

    ScratchDir scratch;
    const std::string socketPath = (scratch.path() / "driver.sock").string();
    platform::ManualMainQueue mainQueue;
    CapturedOutput out;
    Logger logger{LogConfig{LogLevel::debug, false, false}, ""};
    Journal journal;
    int terminations = 0;
    std::vector<CriticalAlert> alerts;
    FakeStatusBar* statusBar = nullptr;
    FakeNotifications* notifications = nullptr;
    FakeHotkeys* hotkeys = nullptr;
    std::shared_ptr<AppDelegate> delegate;
    std::unique_ptr<DriverClient> driver;
};

}  // namespace zuv::testing
