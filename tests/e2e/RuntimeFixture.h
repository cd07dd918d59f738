#pragma once

// The real runtime in development mode, offscreen, on a socket in a temp dir.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/ClipboardMessages.h"
#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/RuntimeProcess.h"
#include "support/ScratchDir.h"

namespace zuv::testing {

inline const std::string kRuntimeBinary = ZUV_RUNTIME_BINARY;

using Environment = std::map<std::string, std::optional<std::string>>;

inline PlainMap clipboardEvent(const std::string& requestId, const std::string& text) {
    return {{"type", "event"}, {"nodeId", requestId}, {"event", "clipboard:" + text}};
}

class RuntimeFixture : public ::testing::Test {
  protected:
    // Starts the runtime and waits until it listens; `extra` adds to or
    // overrides the test environment.
    void start(const Environment& extra = {}, const std::vector<std::string>& arguments = {}) {
        Environment environment{{"ZUV_SOCKET", socketPath},
                                {"QT_QPA_PLATFORM", "offscreen"},
                                {"ZUV_LOG_FILE_ENABLED", "0"},
                                {"XDG_STATE_HOME", stateHome.string()}};
        for (const auto& [name, value] : extra) environment[name] = value;
        runtime = std::make_unique<RuntimeProcess>(kRuntimeBinary, arguments, environment);
    }
    void startListening(const Environment& extra = {}) {
        start(extra);
        ASSERT_TRUE(runtime->waitForOutput("Socket server listening on " + socketPath + "\n"))
            << runtime->output() << runtime->errors();
    }

    std::unique_ptr<DriverClient> connectDriver() {
        return std::make_unique<DriverClient>(socketPath);
    }

    PlainMap reply(DriverClient& driver) {
        const auto body = driver.readFrame();
        return body ? plainMapOf(*body) : PlainMap{};
    }

    ScratchDir scratch;
    const std::string socketPath = (scratch.path() / "zuv.sock").string();
    // Scheduled notifications are kept here, never in the user's own folder.
    const std::filesystem::path stateHome = scratch.path() / "state";
    std::unique_ptr<RuntimeProcess> runtime;
};

}  // namespace zuv::testing
