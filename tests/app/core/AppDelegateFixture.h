#pragma once

// A delegate started for real on a manual main queue (the test thread plays
// the main thread), with every subsystem a fake that writes to one journal.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/core/AppDelegate.h"
#include "platform/dispatch/ManualMainQueue.h"
#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/FakeRuntimeHost.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"

namespace zuv::testing {

class AppDelegateFixture : public ::testing::Test {
  protected:
    ~AppDelegateFixture() override {
        if (delegate) delegate->applicationWillTerminate();
    }

    std::unique_ptr<FakeRuntimeHost> fakeHost() {
        auto made = std::make_unique<FakeRuntimeHost>(journal, out.stream());
        host = made.get();
        return made;
    }

    void launch(std::unique_ptr<RuntimeHost> runtimeHost, const std::string& executable) {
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
            std::move(runtimeHost));
        delegate->applicationDidFinishLaunching();
    }

    // Development mode, with a driver connected.
    void launchWithDriver(std::unique_ptr<RuntimeHost> runtimeHost) {
        launch(std::move(runtimeHost), (scratch.path() / "bin" / "zuv-runtime").string());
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
    // The last host fakeHost() made; the delegate owns it.
    FakeRuntimeHost* host = nullptr;
    std::shared_ptr<AppDelegate> delegate;
    std::unique_ptr<DriverClient> driver;
};

}  // namespace zuv::testing
