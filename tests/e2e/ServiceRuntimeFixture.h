#pragma once

// The real runtime for service tests: its config home in the test's scratch
// folder (launch-at-login entries and user defaults land there), optionally
// started through a wrapper command or from another executable path.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RuntimeFixture.h"
#include "support/ServiceExchange.h"

namespace zuv::testing {

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The runtime binary at another path (its real path is what it names in
// login items and where it looks for its bundle): a hard link, else a copy.
inline void placeRuntimeAt(const std::filesystem::path& executable) {
    std::filesystem::create_directories(executable.parent_path());
    std::error_code linkError;
    std::filesystem::create_hard_link(kRuntimeBinary, executable, linkError);
    if (linkError) std::filesystem::copy_file(kRuntimeBinary, executable);
}

class ServiceRuntimeFixture : public RuntimeFixture {
  protected:
    // `command` runs the runtime: its program, then its arguments; the runtime
    // binary is appended unless `executable` names another copy to run.
    void launch(const Environment& extra = {}, std::vector<std::string> command = {},
                const std::string& executable = kRuntimeBinary) {
        Environment environment{{"ZUV_SOCKET", socketPath},
                                {"QT_QPA_PLATFORM", "offscreen"},
                                {"ZUV_LOG_FILE_ENABLED", "0"},
                                {"XDG_CONFIG_HOME", configHome.string()},
                                {"XDG_STATE_HOME", stateHome.string()}};
        for (const auto& [name, value] : extra) environment[name] = value;
        command.push_back(executable);
        const std::string program = command.front();
        command.erase(command.begin());
        runtime = std::make_unique<RuntimeProcess>(program, command, environment);
        const bool listening =
            runtime->waitForOutput("Socket server listening on " + socketPath + "\n");
        // Never null: a test that goes on after a failed start fails without a crash.
        const auto patience = listening ? std::chrono::seconds(20) : std::chrono::seconds(0);
        driver = std::make_unique<DriverClient>(socketPath, patience);
        ASSERT_TRUE(listening) << runtime->output() << runtime->errors();
        ASSERT_TRUE(driver->connected());
    }

    // Ends the runtime the way a driver does.
    void quit() {
        driver->sendFrame(Mp::map({{"type", "quit"}}).bytes());
        EXPECT_EQ(runtime->waitForExit(), 0);
        driver->close();
    }

    const std::filesystem::path configHome = scratch.path() / "config";
    std::unique_ptr<DriverClient> driver;
};

}  // namespace zuv::testing
