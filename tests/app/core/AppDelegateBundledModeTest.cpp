#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "AppDelegateFixture.h"

namespace zuv {
namespace {

// A bundle whose "interpreter" is a shell script; the delegate is told it
// runs from the bundle's Contents/MacOS.
class AppDelegateBundledModeTest : public testing::AppDelegateFixture {
  protected:
    void writeInterpreter(const std::string& body, mode_t mode = 0755) {
        const auto interpreter =
            scratch.write("X.app/Contents/Resources/python/bin/python3", "#!/bin/sh\n" + body);
        ::chmod(interpreter.c_str(), mode);
    }
    void writeScript() { scratch.write("X.app/Contents/Resources/app/main.py", "print('hi')\n"); }
    std::string bundle() const { return (scratch.path() / "X.app").string(); }
    void launchBundle() { launch(fakeHost(), bundle() + "/Contents/MacOS/zuv-runtime"); }
};

TEST_F(AppDelegateBundledModeTest, ChildExitZeroEndsTheRuntimeWithoutAnAlert) {
    writeInterpreter("echo \"started $1\"\necho oops >&2\nexit 0\n");
    writeScript();
    launchBundle();
    runMainUntil([this] { return terminations > 0; });
    EXPECT_EQ(terminations, 1);
    EXPECT_TRUE(alerts.empty());
    const std::string perProcess = "/tmp/zuv-" + std::to_string(::getpid()) + ".sock";
    for (const std::string& line : std::vector<std::string>{
             "\"Running in bundled mode - launching embedded Python\"",
             "\"Socket server started at: " + perProcess + "\"",
             "\"Launched Python: " + bundle() + "/Contents/Resources/python/bin/python3\"",
             "Zuv app started (bundled mode)\n",
             "\"[Python] started " + bundle() + "/Contents/Resources/app/main.py\"",
             "\"[Python ERR] oops\"", "\"Python process exited with code: 0\""}) {
        EXPECT_TRUE(out.waitFor(line)) << line << "\n" << out.text();
    }
    EXPECT_EQ(delegate->socketServer()->path(), perProcess);
}

TEST_F(AppDelegateBundledModeTest, ChildFailureShowsTheAlertThenTerminates) {
    writeInterpreter("exit 3\n");
    writeScript();
    launchBundle();
    runMainUntil([this] { return terminations > 0; });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].messageText, "Failed to Start Application");
    EXPECT_EQ(alerts[0].informativeText,
              "Python exited with error code: 3\nCheck /tmp/zuv.log for details");
    EXPECT_EQ(alerts[0].buttonTitle, "Quit");
    EXPECT_EQ(terminations, 1);
}

TEST_F(AppDelegateBundledModeTest, MissingScriptNamesBothPathsAndStartsNothing) {
    writeInterpreter("exit 0\n");
    launchBundle();
    EXPECT_TRUE(alerts.empty());  // queued: start-up finishes first
    runMainUntil([this] { return terminations > 0; });
    ASSERT_EQ(alerts.size(), 1u);
    const std::string app = bundle() + "/Contents/Resources/app/";
    EXPECT_EQ(alerts[0].informativeText,
              "Main script not found at: " + app + "main.py or " + app + "main.pyc");
    EXPECT_EQ(delegate->socketServer(), nullptr);
    EXPECT_EQ(delegate->pythonProcess(), nullptr);
}

TEST_F(AppDelegateBundledModeTest, ALaunchFailureShowsItsReasonWhileTheServerRuns) {
    writeInterpreter("exit 0\n", 0644);  // there, but not executable
    writeScript();
    launchBundle();
    runMainUntil([this] { return terminations > 0; });
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].informativeText, "Failed to launch Python: Permission denied");
    EXPECT_TRUE(out.waitFor("\"Failed to launch Python: Permission denied\""));
    EXPECT_NE(delegate->socketServer(), nullptr);
}

TEST_F(AppDelegateBundledModeTest, TerminationAsksARunningChildToEnd) {
    writeInterpreter("echo up\nexec sleep 1000\n");
    writeScript();
    launchBundle();
    ASSERT_TRUE(out.waitFor("\"[Python] up\""));
    delegate->applicationWillTerminate();
    EXPECT_TRUE(out.waitFor("\"Terminating Python process\""));
    runMainUntil([this] { return !alerts.empty(); });  // SIGTERM is a non-zero status
    EXPECT_TRUE(out.waitFor("\"Python process exited with code: 15\""));
    EXPECT_FALSE(std::filesystem::exists(delegate->socketServer()->path()));
}

}  // namespace
}  // namespace zuv
