// The runtime binary inside a fake application bundle whose "interpreter" is
// a shell script that reports what it was given.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "RuntimeFixture.h"
#include "support/SpawnedProcess.h"

namespace zuv::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kReportingInterpreter = R"sh(#!/bin/sh
echo "argv=$*"
echo "cwd=$(pwd)"
echo
echo "ZUV_SOCKET=$ZUV_SOCKET"
echo "PYTHONPATH=$PYTHONPATH"
echo "PYTHONDONTWRITEBYTECODE=$PYTHONDONTWRITEBYTECODE"
echo "PYTHONHOME=$PYTHONHOME"
echo "LC_ALL=$LC_ALL LANG=$LANG"
echo "INHERITED=$ZUV_TEST_INHERITED"
echo "to standard error" >&2
exit "$(cat "$PYTHONHOME/exit-status")"
)sh";

class BundledModeEndToEndTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        fs::create_directories(macOS());
        std::error_code linkError;
        fs::create_hard_link(kRuntimeBinary, executable(), linkError);
        if (linkError) fs::copy_file(kRuntimeBinary, executable());
        const auto interpreter =
            scratch.write("X.app/Contents/Resources/python/bin/python3", kReportingInterpreter);
        ::chmod(interpreter.c_str(), 0755);
        scratch.write("X.app/Contents/Resources/app/main.py", "print('hello')\n");
        setExitStatus(0);
    }

    fs::path bundle() const { return fs::canonical(scratch.path()) / "X.app"; }
    fs::path macOS() const { return scratch.path() / "X.app/Contents/MacOS"; }
    std::string executable() const { return (macOS() / "zuv-runtime").string(); }
    std::string app() const { return (bundle() / "Contents/Resources/app").string(); }
    void setExitStatus(int status) {
        scratch.write("X.app/Contents/Resources/python/exit-status", std::to_string(status));
    }

    void startBundle(const Environment& extra) {
        Environment environment{{"ZUV_LOG_FILE_ENABLED", "0"},
                                {"ZUV_SOCKET", (scratch.path() / "ignored.sock").string()},
                                {"PYTHONPATH", "/inherited/path"},
                                {"ZUV_TEST_INHERITED", "kept"},
                                {"XDG_STATE_HOME", stateHome.string()}};
        for (const auto& [name, value] : extra) environment[name] = value;
        runtime =
            std::make_unique<RuntimeProcess>(executable(), std::vector<std::string>{}, environment);
    }
};

TEST_F(BundledModeEndToEndTest, ChildGetsItsScriptFolderAndEnvironmentAndExitZeroEndsTheRuntime) {
    startBundle({{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(runtime->waitForExit(), 0) << runtime->output();
    const std::string socket = "/tmp/zuv-" + std::to_string(runtime->pid()) + ".sock";
    const std::string python = (bundle() / "Contents/Resources/python").string();
    const std::string lines[] = {
        "\"Running in bundled mode - launching embedded Python\"\n",
        "\"Socket server started at: " + socket + "\"\n",
        "\"Launched Python: " + python + "/bin/python3\"\n",
        "Zuv app started (bundled mode)\n",
    };
    const std::string output = runtime->output();
    std::size_t at = 0;
    for (const auto& line : lines) {
        const auto found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "in:\n" << output;
        at = found + line.size();
    }
    for (const std::string& relayed : std::vector<std::string>{
             "\"[Python] argv=" + app() + "/main.py\"\n", "\"[Python] cwd=" + app() + "\"\n",
             "\"[Python] ZUV_SOCKET=" + socket + "\"\n",
             "\"[Python] PYTHONPATH=" + app() + "/vendor\"\n",
             "\"[Python] PYTHONDONTWRITEBYTECODE=1\"\n", "\"[Python] PYTHONHOME=" + python + "\"\n",
             "\"[Python] LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8\"\n", "\"[Python] INHERITED=kept\"\n",
             "\"[Python ERR] to standard error\"\n", "\"Python process exited with code: 0\"\n"}) {
        EXPECT_NE(output.find(relayed), std::string::npos) << relayed << "in:\n" << output;
    }
    EXPECT_EQ(output.find("\"[Python] \"\n"), std::string::npos);  // the empty line is dropped
    EXPECT_FALSE(fs::exists(socket));
}

TEST_F(BundledModeEndToEndTest, CompiledScriptIsPreferred) {
    scratch.write("X.app/Contents/Resources/app/main.pyc", "");
    startBundle({{"QT_QPA_PLATFORM", "offscreen"}});
    EXPECT_EQ(runtime->waitForExit(), 0);
    EXPECT_NE(runtime->output().find("\"[Python] argv=" + app() + "/main.pyc\"\n"),
              std::string::npos);
}

// The alert is a real window: shown on a private X server and answered there.
TEST_F(BundledModeEndToEndTest, NonZeroExitRaisesTheAlertAndItsButtonEndsTheRuntime) {
    if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xdotool")) {
        GTEST_SKIP() << "needs Xvfb and xdotool";
    }
    const std::string display = ":" + std::to_string(200 + ::getpid() % 500);
    SpawnedProcess server({"Xvfb", display, "-nolisten", "tcp"});
    ASSERT_TRUE(server.started());
    const fs::path xSocket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 2000 && !fs::exists(xSocket); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    setExitStatus(3);
    startBundle({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", display}});
    ASSERT_TRUE(runtime->waitForOutput("\"Python process exited with code: 3\"\n"))
        << runtime->output() << runtime->errors();

    SpawnedProcess search({"xdotool", "search", "--sync", "--name", "Failed to Start Application"},
                          {"DISPLAY=" + display}, SpawnedProcess::Output::Captured);
    const std::string window = search.readLine();
    ASSERT_FALSE(window.empty());
    EXPECT_FALSE(runtime->waitForExit(std::chrono::milliseconds(0)));  // waiting on the alert
    SpawnedProcess focus({"xdotool", "windowfocus", "--sync", window, "key", "Return"},
                         {"DISPLAY=" + display}, SpawnedProcess::Output::Captured);
    focus.readLine();  // returns when xdotool is done
    EXPECT_EQ(runtime->waitForExit(), 0);
}

}  // namespace
}  // namespace zuv::testing
