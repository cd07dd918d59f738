// Launch at login by the real runtime binary: the XDG autostart entry under a
// temporary config home, written on request and by a bundle that asks at
// start-up.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ServiceRuntimeFixture.h"
#include "support/RunProgram.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class LaunchAtLoginEndToEndTest : public ServiceRuntimeFixture {
  protected:
    // desktop-file-validate accepts the entry and it starts `executable`
    // (its Exec= value as it must be written).
    void expectValidEntry(const fs::path& entry, const std::string& exec) {
        const std::string text = fileText(entry);
        EXPECT_NE(text.find("\nExec=" + exec + "\n"), std::string::npos) << text;
        const auto validation = runProgram({"desktop-file-validate", entry.string()});
        ASSERT_NE(validation.exitStatus, -1) << "desktop-file-validate is not installed";
        EXPECT_EQ(validation.exitStatus, 0) << validation.output << text;
    }
};

TEST_F(LaunchAtLoginEndToEndTest, SetWritesAValidEntryForTheRunningExecutable) {
    // A folder with a blank and a percent sign: Exec= must quote and escape.
    const auto folder = scratch.path() / "My Apps 100%";
    placeRuntimeAt(folder / "zuv-runtime");
    launch({{"ZUV_LOG_CONSOLE", "1"}, {"ZUV_LOG_LEVEL", "INFO"}}, {},
           (folder / "zuv-runtime").string());
    const auto entry = configHome / "autostart" / "dev.zuv.runtime.desktop";

    struct Step {
        std::string action;
        std::optional<Mp> params;
        json data;
    };
    const auto set = [](Mp flag) { return Mp::map({{"enabled", std::move(flag)}}); };
    const Step steps[] = {
        {"status", {}, json::object({{"enabled", false}})},
        {"set", set(true), json::object({{"success", true}, {"enabled", true}})},
        {"status", {}, json::object({{"enabled", true}})},
        {"set", set(0), json::object({{"success", true}, {"enabled", false}})},
        {"set", set(1), json::object({{"success", true}, {"enabled", true}})},
        {"set", set(1.0), json::object({{"success", true}, {"enabled", false}})},
        {"set", set("true"), json::object({{"success", true}, {"enabled", false}})},
        {"set", std::nullopt, json::object({{"success", true}, {"enabled", false}})},
        {"set", set(true), json::object({{"success", true}, {"enabled", true}})},
    };
    int number = 0;
    for (const auto& step : steps) {
        const std::string requestId = "login-" + std::to_string(++number);
        SCOPED_TRACE(requestId);
        expectServiceAnswer(
            ask(*driver, serviceMessage("launchAtLogin", step.action, requestId, step.params)),
            "launchAtLogin", requestId, step.data);
        EXPECT_EQ(fs::exists(entry), step.data["enabled"].get<bool>());
    }
    EXPECT_TRUE(runtime->waitForError("Routing to LaunchAtLoginService: set\n"));
    expectValidEntry(entry, "\"" + folder.string() + "%/zuv-runtime\"");
}

// A bundle whose Info.plist sets ZuvLaunchAtLogin registers itself once; the
// standard defaults remember it, so an entry the user removed stays removed.
TEST_F(LaunchAtLoginEndToEndTest, BundleThatAsksRegistersOnceAtStartUp) {
    const fs::path contents = "Demo.app/Contents";
    const auto executable = fs::canonical(scratch.path()) / contents / "MacOS" / "zuv-runtime";
    placeRuntimeAt(executable);
    scratch.write(contents / "Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>com.example.demo</string>
<key>CFBundleName</key><string>Demo</string>
<key>ZuvLaunchAtLogin</key><true/>
</dict></plist>
)");
    // The driver ends at once; the runtime follows it.
    const auto interpreter =
        scratch.write(contents / "Resources" / "python" / "bin" / "python3", "#!/bin/sh\nexit 0\n");
    ::chmod(interpreter.c_str(), 0755);
    scratch.write(contents / "Resources" / "app" / "main.py", "");
    const auto entry = configHome / "autostart" / "com.example.demo.desktop";
    const auto startBundle = [&] {
        runtime =
            std::make_unique<RuntimeProcess>(executable.string(), std::vector<std::string>{},
                                             Environment{{"QT_QPA_PLATFORM", "offscreen"},
                                                         {"ZUV_LOG_FILE_ENABLED", "0"},
                                                         {"XDG_CONFIG_HOME", configHome.string()},
                                                         {"XDG_STATE_HOME", stateHome.string()}});
        EXPECT_EQ(runtime->waitForExit(), 0) << runtime->output();
    };

    startBundle();
    EXPECT_NE(runtime->output().find("\"Registered for launch at login\"\n"), std::string::npos)
        << runtime->output();
    expectValidEntry(entry, executable.string());
    EXPECT_EQ(json::parse(fileText(configHome / "zuv" / "userdefaults" / "com.example.demo.json")),
              json::parse(R"({"ZuvLaunchAtLoginRegistered": true})"));

    fs::remove(entry);
    startBundle();
    EXPECT_NE(runtime->output().find("\"Launch at login already registered\"\n"), std::string::npos)
        << runtime->output();
    EXPECT_FALSE(fs::exists(entry));
}

}  // namespace
}  // namespace zuv::testing
