#pragma once

// The runtime's own dispatch inside the test process, for services the real
// binary cannot be pointed at (fake /sys and /proc trees): a real AppDelegate
// in development mode with its real SocketServer and ServiceRouter, fakes
// for the other subsystems, a thread of its own playing the main thread, and a DriverClient on the
// socket. From the driver's side it looks like the binary.
//
//   InProcessRuntime runtime([&](ServiceRouter& router) {
//       router.setHandler("battery", ...);
//   });
//   runtime.driver().sendFrame(...);

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "app/core/AppDelegate.h"
#include "platform/dispatch/ManualMainQueue.h"
#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/FakeRuntimeHost.h"
#include "support/QuietAppPlatform.h"
#include "support/ScratchDir.h"

namespace zuv::testing {

using StatusBarFactory = std::function<std::unique_ptr<StatusBarHost>()>;

// The fakes, with the status bar the test makes when it gives one.
class InProcessHost final : public FakeRuntimeHost {
  public:
    InProcessHost(Journal& journal, std::ostream& out, StatusBarFactory makeStatusBar)
        : FakeRuntimeHost(journal, out), makeStatusBar_(std::move(makeStatusBar)) {}

    std::unique_ptr<StatusBarHost> makeStatusBar() override {
        return makeStatusBar_ ? makeStatusBar_() : FakeRuntimeHost::makeStatusBar();
    }

  private:
    StatusBarFactory makeStatusBar_;
};

class InProcessRuntime {
  public:
    // `install` puts the services under test behind the router;
    // `makeStatusBar`, when given, makes the status-bar host.
    explicit InProcessRuntime(const std::function<void(ServiceRouter&)>& install,
                              StatusBarFactory makeStatusBar = {}) {
        auto host =
            std::make_unique<InProcessHost>(journal_, out_.stream(), std::move(makeStatusBar));
        install(host->services);
        delegate_ = std::make_shared<AppDelegate>(
            quietAppPlatform(mainQueue_, scratch_.path(), socketPath_, out_.stream(), logger_),
            std::move(host));
        mainThread_ = std::thread([this] {
            while (!stopping_) mainQueue_.runWhenPosted(std::chrono::milliseconds(20));
        });
        mainQueue_.post([this] { delegate_->applicationDidFinishLaunching(); });
        driver_ = std::make_unique<DriverClient>(socketPath_);
        EXPECT_TRUE(out_.waitFor("Client connected")) << out_.text();
    }

    ~InProcessRuntime() {
        stopping_ = true;
        mainThread_.join();
        delegate_->applicationWillTerminate();
    }

    InProcessRuntime(const InProcessRuntime&) = delete;
    InProcessRuntime& operator=(const InProcessRuntime&) = delete;

    DriverClient& driver() { return *driver_; }
    // Everything the runtime printed to standard output.
    CapturedOutput& output() { return out_; }

  private:
    ScratchDir scratch_;
    const std::string socketPath_ = (scratch_.path() / "driver.sock").string();
    platform::ManualMainQueue mainQueue_;
    CapturedOutput out_;
    Logger logger_{LogConfig{LogLevel::debug, false, false}, ""};
    Journal journal_;  // the fakes' calls, read by nobody
    std::shared_ptr<AppDelegate> delegate_;
    std::atomic<bool> stopping_ = false;
    std::thread mainThread_;
    std::unique_ptr<DriverClient> driver_;
};

}  // namespace zuv::testing
