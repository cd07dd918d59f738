#include "app/core/InterpreterChild.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <thread>

#include "support/BlockingQueue.h"
#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::BlockingQueue;
using testing::ScratchDir;

// Runs a shell command as the child and collects what it relays.
class InterpreterChildTest : public ::testing::Test {
  protected:
    std::unique_ptr<InterpreterChild> run(const std::string& command,
                                          std::vector<std::pair<std::string, std::string>> env = {},
                                          std::string directory = "/") {
        auto launched = InterpreterChild::launch(
            ChildLaunch{"/bin/sh", {"-c", command}, std::move(directory), std::move(env)},
            [this](const std::string& line) {
                const std::lock_guard lock(mutex);
                lines.push_back(line);
            },
            [this](int status) { exits.push(status); });
        auto* child = std::get_if<std::unique_ptr<InterpreterChild>>(&launched);
        if (child == nullptr) {
            ADD_FAILURE() << std::get<InterpreterChild::LaunchFailure>(launched).description;
            return nullptr;
        }
        return std::move(*child);
    }

    std::vector<std::string> relayed() {
        const std::lock_guard lock(mutex);
        return lines;
    }

    std::mutex mutex;
    std::vector<std::string> lines;
    BlockingQueue<int> exits;
};

TEST(RelayedLinesTest, SplitsABatchIntoPrefixedNonEmptyLines) {
    struct Case {
        std::string batch;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"one\n\ntwo\n", {"[Python] one", "[Python] two"}},
        {"no newline", {"[Python] no newline"}},
        {"\n\n", {}},
        {"caf\xc3\xa9\n", {"[Python] caf\xc3\xa9"}},
        {"cut \xc3", {}},  // not valid UTF-8: the whole batch goes
        {"bad \xff\nline\n", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(relayedLines(c.batch, kStdoutPrefix), c.expected) << c.batch;
    }
    EXPECT_EQ(relayedLines("x\n", kStderrPrefix), std::vector<std::string>{"[Python ERR] x"});
}

TEST_F(InterpreterChildTest, RelaysBothStreamsWithTheirPrefixesBeforeReportingTheExit) {
    auto child = run("echo out-1; echo; echo err-1 >&2; printf 'out-2\\n'; exit 3");
    ASSERT_TRUE(child);
    EXPECT_EQ(exits.pop(), 3);
    auto lines = relayed();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[Python ERR] err-1", "[Python] out-1", "[Python] out-2"}));
    EXPECT_FALSE(child->isRunning());
}

TEST_F(InterpreterChildTest, ChildSeesItsEnvironmentAndWorkingDirectory) {
    ScratchDir scratch;
    ::setenv("ZUV_TEST_INHERITED", "kept", 1);
    ::setenv("PYTHONPATH", "/inherited/path", 1);
    auto child = run("echo \"$PYTHONPATH|$ZUV_TEST_INHERITED|$LANG|$(pwd)\"",
                     {{"PYTHONPATH", "/vendor"}, {"LANG", "en_US.UTF-8"}}, scratch.path().string());
    ASSERT_TRUE(child);
    EXPECT_EQ(exits.pop(), 0);
    const auto canonical = std::filesystem::canonical(scratch.path()).string();
    EXPECT_EQ(relayed(),
              std::vector<std::string>{"[Python] /vendor|kept|en_US.UTF-8|" + canonical});
    ::unsetenv("PYTHONPATH");
    ::unsetenv("ZUV_TEST_INHERITED");
}

TEST_F(InterpreterChildTest, ArgumentsReachTheChildUnchangedWithoutAShell) {
    ScratchDir scratch;
    const auto script = scratch.write("show args.sh", "printf '%s\\n' \"$@\"\n");
    auto launched = InterpreterChild::launch(
        ChildLaunch{"/bin/sh", {script.string(), "a b", "$(echo injected)", "'q'"}, "/", {}},
        [this](const std::string& line) {
            const std::lock_guard lock(mutex);
            lines.push_back(line);
        },
        [this](int status) { exits.push(status); });
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<InterpreterChild>>(launched));
    EXPECT_EQ(exits.pop(), 0);
    EXPECT_EQ(relayed(), (std::vector<std::string>{"[Python] a b", "[Python] $(echo injected)",
                                                   "[Python] 'q'"}));
}

TEST_F(InterpreterChildTest, ASignalledChildReportsTheSignalNumber) {
    auto child = run("kill -9 $$");
    ASSERT_TRUE(child);
    EXPECT_EQ(exits.pop(), SIGKILL);
}

TEST_F(InterpreterChildTest, TerminateAsksTheChildToEnd) {
    auto child = run("echo ready; exec sleep 1000");
    ASSERT_TRUE(child);
    while (relayed().empty()) std::this_thread::yield();
    EXPECT_TRUE(child->isRunning());
    child->terminate();
    EXPECT_EQ(exits.pop(), SIGTERM);
    EXPECT_FALSE(child->isRunning());
    child->terminate();  // ended: nothing happens
}

TEST_F(InterpreterChildTest, DroppingTheSupervisorLeavesTheChildRunning) {
    auto child = run("exec sleep 1000");
    ASSERT_TRUE(child);
    const int pid = child->pid();
    child.reset();
    EXPECT_EQ(::kill(pid, 0), 0);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST(InterpreterChildLaunchTest, AMissingProgramOrFolderIsALaunchFailure) {
    const ChildLaunch launches[] = {
        {"/nonexistent/python3", {}, "/", {}},
        {"/bin/sh", {"-c", "true"}, "/nonexistent-folder", {}},
    };
    for (const auto& launch : launches) {
        auto result = InterpreterChild::launch(
            launch, [](const std::string&) {}, [](int) {});
        ASSERT_TRUE(std::holds_alternative<InterpreterChild::LaunchFailure>(result));
        EXPECT_EQ(std::get<InterpreterChild::LaunchFailure>(result).description,
                  "No such file or directory");
    }
}

}  // namespace
}  // namespace zuv
