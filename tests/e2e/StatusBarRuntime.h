#pragma once

// The runtime's real dispatch and socket server with the status-bar host on
// this process's Qt main thread, and a driver on the socket: what the user
// does in the popover, the menu or the settings window can be done here,
// while everything reaches the driver as from the binary.
//
//   StatusBarRuntime runtime;
//   runtime.driver().sendFrame(...);
//   runtime.spinUntilPrinted("\"ViewStore updated\"");
//
// Tests derive from StatusBarRuntimeTest, which starts one for each test and
// sends frames written as JSON.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/core/AppDelegate.h"
#include "platform/qt/QtMainQueue.h"
#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/FakeRuntimeHost.h"
#include "support/QuietAppPlatform.h"
#include "support/ScratchDir.h"
#include "support/WidgetsApp.h"
#include "ui/SettingsWindowController.h"
#include "ui/StatusBarController.h"
#include "ui/UiTestSupport.h"
#include "ui/popover/StandInDesktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace zuv::testing {

class StatusBarRuntime {
  public:
    // Needs the QApplication (ensureWidgetsApplication()).
    StatusBarRuntime() {
        delegate_ = std::make_shared<AppDelegate>(
            quietAppPlatform(mainQueue_, scratch_.path(), socketPath_, out_.stream(), logger_),
            std::make_unique<Host>(*this));
        delegate_->applicationDidFinishLaunching();
        driver_ = std::make_unique<DriverClient>(socketPath_);
        connected_ = spinUntilPrinted("Client connected");
    }

    ~StatusBarRuntime() { delegate_->applicationWillTerminate(); }

    StatusBarRuntime(const StatusBarRuntime&) = delete;
    StatusBarRuntime& operator=(const StatusBarRuntime&) = delete;

    [[nodiscard]] bool connected() const { return connected_; }
    DriverClient& driver() { return *driver_; }
    CapturedOutput& output() { return out_; }
    ui::StatusBarController& statusBar() { return *statusBar_; }
    // Null before the first settings message.
    ui::SettingsWindowController* settings() { return settings_; }

    // Runs the event loop until `line` has been printed `times` times (10 s at most).
    bool spinUntilPrinted(std::string_view line, std::size_t times = 1) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (out_.count(line) >= times) return true;
        }
        return false;
    }

    // The next event as "nodeId event", "(none)" after 5 s; the event loop
    // runs while it is awaited.
    std::string nextEvent() {
        QElapsedTimer timer;
        timer.start();
        while (!driver_->hasPendingBytes() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const auto frame = driver_->readFrame(std::chrono::seconds(1));
        return frame ? eventText(*frame) : "(none)";
    }

    // An event frame's body as "nodeId event".
    static std::string eventText(std::string_view body) {
        const PlainMap map = plainMapOf(body);
        const auto text = [&](const char* key) {
            const auto found = map.find(key);
            const auto* value = found == map.end() ? nullptr : found->second.get<std::string>();
            return value ? *value : std::string("?");
        };
        return text("nodeId") + " " + text("event");
    }

  private:
    // The real status-bar and settings-window controllers, fakes for the rest.
    class Host final : public FakeRuntimeHost {
      public:
        explicit Host(StatusBarRuntime& runtime)
            : FakeRuntimeHost(runtime.journal_, runtime.out_.stream()), runtime_(runtime) {}

        std::unique_ptr<StatusBarHost> makeStatusBar() override {
            auto controller = std::make_unique<ui::StatusBarController>(
                ui::makeStandInDesktop(), runtime_.out_.stream(), runtime_.logger_);
            runtime_.statusBar_ = controller.get();
            return controller;
        }
        std::unique_ptr<SettingsWindowHost> makeSettingsWindow() override {
            auto controller =
                std::make_unique<ui::SettingsWindowController>(runtime_.out_.stream());
            runtime_.settings_ = controller.get();
            return controller;
        }

      private:
        StatusBarRuntime& runtime_;
    };

    ScratchDir scratch_;
    const std::string socketPath_ = (scratch_.path() / "driver.sock").string();
    platform::QtMainQueue mainQueue_;
    CapturedOutput out_;
    Logger logger_{LogConfig{LogLevel::debug, false, false}, ""};
    Journal journal_;  // the fakes' calls, read by nobody
    ui::StatusBarController* statusBar_ = nullptr;
    ui::SettingsWindowController* settings_ = nullptr;
    std::shared_ptr<AppDelegate> delegate_;
    std::unique_ptr<DriverClient> driver_;
    bool connected_ = false;
};

// A runtime up with its driver connected for each test; skips where another
// application object exists.
class StatusBarRuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ensureWidgetsApplication()) GTEST_SKIP() << "another application object exists";
        runtime_ = std::make_unique<StatusBarRuntime>();
        ASSERT_TRUE(runtime_->connected());
    }

    // `message`, written as JSON, as one frame from the driver.
    void send(const nlohmann::json& message) {
        runtime_->driver().sendFrame(ui::testing::jsonFrameBody(message));
    }

    std::unique_ptr<StatusBarRuntime> runtime_;
};

}  // namespace zuv::testing
