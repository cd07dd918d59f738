// The runtime binary in development mode, driven over its socket.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>

#include "ServiceRuntimeFixture.h"
#include "utils/Logger.h"

namespace zuv::testing {
namespace {

class RuntimeEndToEndTest : public RuntimeFixture {};

TEST_F(RuntimeEndToEndTest, PrintsItsStartLinesAndListensOnAPrivateSocket) {
    startListening();
    // The server listens on its own thread: its line may come before the start lines.
    ASSERT_TRUE(runtime->waitForOutput("Zuv runtime started, socket: " + socketPath + "\n"));
    const std::string lines[] = {
        "\"Zuv runtime starting...\"\n",
        "\"Running in development mode - starting socket server immediately\"\n",
        "Zuv runtime version: 0.1.10\n",
        "Zuv runtime started, socket: " + socketPath + "\n",
    };
    const std::string output = runtime->output();
    std::size_t at = 0;
    for (const auto& line : lines) {
        const auto found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << "in:\n" << output;
        at = found + line.size();
    }
    struct stat info {};
    ASSERT_EQ(::stat(socketPath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_uid, ::geteuid());
}

TEST_F(RuntimeEndToEndTest, VersionOptionNeedsNoDisplay) {
    const std::vector<std::string> argumentSets[] = {
        {"--version"}, {"-v"}, {"--verbose", "-v"}, {"-v", "--version"}};
    for (const auto& arguments : argumentSets) {
        RuntimeProcess version(kRuntimeBinary, arguments,
                               {{"DISPLAY", std::nullopt},
                                {"WAYLAND_DISPLAY", std::nullopt},
                                {"QT_QPA_PLATFORM", std::nullopt}});
        EXPECT_EQ(version.waitForExit(), 0);
        EXPECT_EQ(version.output(), "zuv-runtime 0.1.10\n");
        EXPECT_EQ(version.errors(), "");
    }
}

TEST_F(RuntimeEndToEndTest, ArgumentsThatOnlyLookLikeTheVersionOptionStartTheRuntime) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"-V"}, {"-vv"}, {"--Version"}}) {
        start({}, arguments);
        ASSERT_TRUE(runtime->waitForOutput("Socket server listening on")) << arguments[0];
        EXPECT_EQ(runtime->output().find("zuv-runtime 0.1.10"), std::string::npos);
        connectDriver()->sendFrame(Mp::map({{"type", "quit"}}).bytes());
        EXPECT_EQ(runtime->waitForExit(), 0);
    }
}

TEST_F(RuntimeEndToEndTest, SplitAndBatchedFramesAreEachHandledOnceInOrder) {
    startListening();
    auto driver = connectDriver();
    const std::string split = frameOf(clipboardWrite("split").bytes());
    driver->sendRaw(split.substr(0, 4));
    ASSERT_TRUE(runtime->waitForOutput("\"Received 4 bytes, buffer now 4 bytes\""));
    driver->sendRaw(split.substr(4, 6));
    ASSERT_TRUE(runtime->waitForOutput("\"Received 6 bytes, buffer now 10 bytes\""));
    driver->sendRaw(split.substr(10));
    driver->sendFrame(clipboardRead("r1").bytes());
    EXPECT_EQ(reply(*driver), clipboardEvent("r1", "split"));

    driver->sendRaw(frameOf(clipboardWrite("one").bytes()) + frameOf(clipboardRead("r2").bytes()) +
                    frameOf(clipboardWrite("two").bytes()));
    driver->sendFrame(clipboardRead("r3").bytes());
    EXPECT_EQ(reply(*driver), clipboardEvent("r2", "one"));
    EXPECT_EQ(reply(*driver), clipboardEvent("r3", "two"));
    EXPECT_FALSE(driver->hasPendingBytes());
    EXPECT_TRUE(runtime->waitForOutputCount("\"Clipboard read:\"", 3));
    EXPECT_EQ(runtime->outputCount("\"Clipboard write successful\""), 3u);
    EXPECT_EQ(runtime->outputCount("Failed to process message"), 0u);
}

TEST_F(RuntimeEndToEndTest, MalformedFramesAreLoggedAndSkippedWhileTheConnectionStaysOpen) {
    const std::string good = clipboardRead("x").bytes();
    const struct {
        const char* name;
        std::string body;
        const char* reason;
    } cases[] = {
        {"bad type", Mp::map({{"type", 7}}).bytes(), "Invalid format for String length: 7 at type"},
        {"truncated body", good.substr(0, good.size() / 2), "malformed frame at byte "},
        {"wrong field type",
         Mp::map({{"type", "clipboard"}, {"payload", Mp::map({{"content", true}})}}).bytes(),
         "Invalid format for String length: 195 at payload.content"},
        {"float where a float 64 belongs",
         Mp::map({{"type", "render"},
                  {"payload", Mp::map({{"window", Mp::map({{"width", Mp::float32(3)}})}})}})
             .bytes(),
         "Invalid format: 202 at payload.window.width"},
        {"empty body", "", "malformed frame at byte 0: truncated"},
    };
    startListening();
    auto driver = connectDriver();
    for (const auto& c : cases) {
        driver->sendFrame(c.body);
        driver->sendFrame(clipboardRead(c.name).bytes());
        EXPECT_EQ(reply(*driver)["nodeId"], PlainValue(c.name));
    }
    EXPECT_TRUE(runtime->waitForOutputCount("\"Clipboard read:\"", std::size(cases)));
    EXPECT_EQ(runtime->outputCount("\"Failed to process message:\""), std::size(cases));
    for (const auto& c : cases) {
        EXPECT_GE(runtime->outputCount(c.reason), 1u) << c.name;
    }
    EXPECT_EQ(runtime->outputCount("Client connected\n"), 1u);
    EXPECT_EQ(runtime->outputCount("Client disconnected"), 0u);
}

TEST_F(RuntimeEndToEndTest, AnOverlongLengthPrefixEndsThatConnectionAndTheNextDriverIsServed) {
    startListening();
    {
        auto garbled = connectDriver();
        garbled->sendRaw(std::string(4, '\xff') + std::string(1 << 20, 'x'));
        EXPECT_TRUE(garbled->closedByPeer());
    }
    EXPECT_TRUE(runtime->waitForOutput("\"Failed to process message:\" \"frame length 4294967295"));
    auto driver = connectDriver();
    driver->sendFrame(clipboardRead("after").bytes());
    EXPECT_EQ(reply(*driver)["nodeId"], PlainValue("after"));
    EXPECT_EQ(runtime->outputCount("\"Failed to process message:\""), 1u);
}

TEST_F(RuntimeEndToEndTest, ASecondDriverWaitsUntilTheFirstDisconnects) {
    startListening();
    auto first = connectDriver();
    first->sendFrame(clipboardRead("first").bytes());
    EXPECT_EQ(reply(*first)["nodeId"], PlainValue("first"));
    auto second = connectDriver();
    ASSERT_TRUE(second->connected());
    second->sendFrame(clipboardRead("second").bytes());
    first->sendFrame(clipboardRead("first-again").bytes());
    EXPECT_EQ(reply(*first)["nodeId"], PlainValue("first-again"));
    EXPECT_FALSE(second->hasPendingBytes());  // its frame has not even been read
    first.reset();
    EXPECT_EQ(reply(*second)["nodeId"], PlainValue("second"));
}

TEST_F(RuntimeEndToEndTest, ClipboardWriteThenReadReturnsTheTextWholeButLogsOnlyItsLength) {
    startListening({{"ZUV_LOG_FILE_ENABLED", "1"}, {"ZUV_LOG_CONSOLE", "1"}});
    auto driver = connectDriver();
    std::string text = "h\xc3\xa9llo: a,b\nline two " + std::to_string(::getpid()) + " ";
    while (text.size() < 200) text += "0123456789";
    driver->sendFrame(clipboardWrite(text).bytes());
    driver->sendFrame(clipboardRead("c1").bytes());
    EXPECT_EQ(reply(*driver), clipboardEvent("c1", text));
    driver->sendFrame(
        Mp::map({{"type", "clipboard"}, {"payload", Mp::map({{"action", "read"}})}}).bytes());
    EXPECT_EQ(reply(*driver), clipboardEvent("", text));
    driver->sendFrame(clipboardWrite("").bytes());
    driver->sendFrame(clipboardRead("c2").bytes());
    EXPECT_EQ(reply(*driver), clipboardEvent("c2", ""));
    // The lines keep their place but show the length (one character is two bytes).
    EXPECT_TRUE(runtime->waitForOutput("\"Clipboard read:\" \"<" + std::to_string(text.size() - 1) +
                                       " characters>\""));
    EXPECT_TRUE(runtime->waitForError("nodeId: c1, event: clipboard:<" +
                                      std::to_string(text.size() - 1) + " characters>"))
        << runtime->errors();
    EXPECT_TRUE(runtime->waitForError("nodeId: c2, event: clipboard:<0 characters>"));
    EXPECT_EQ(runtime->errors().find(text), std::string::npos);
    EXPECT_EQ(runtime->output().find(text.substr(0, 20)), std::string::npos);
    EXPECT_EQ(fileText(std::string(kDefaultLogPath)).find(text), std::string::npos);
}

TEST_F(RuntimeEndToEndTest, QuitOrAnUnknownTypeEndsWithStatusZeroAndRemovesTheSocket) {
    for (const char* type : {"quit", "selfDestruct"}) {
        startListening();
        connectDriver()->sendFrame(Mp::map({{"type", type}}).bytes());
        EXPECT_EQ(runtime->waitForExit(), 0) << type;
        EXPECT_FALSE(std::filesystem::exists(socketPath)) << type;
        EXPECT_NE(runtime->output().find("\"Quit message received\""), std::string::npos);
    }
    EXPECT_NE(runtime->output().find("Unknown message type: selfDestruct\n"), std::string::npos);
}

TEST_F(RuntimeEndToEndTest, TerminationSignalShutsDownInOrder) {
    startListening();
    runtime->signal(SIGTERM);
    EXPECT_EQ(runtime->waitForExit(), 0);
    EXPECT_FALSE(std::filesystem::exists(socketPath));
}

TEST_F(RuntimeEndToEndTest, EmptySocketSettingIsRefusedAndTheRuntimeKeepsRunning) {
    start({{"ZUV_SOCKET", ""}});
    ASSERT_TRUE(runtime->waitForOutput("Failed to bind socket: 2\n")) << runtime->output();
    EXPECT_TRUE(runtime->waitForOutput("Zuv runtime started, socket: \n"));
    runtime->signal(SIGTERM);
    EXPECT_EQ(runtime->waitForExit(), 0);
}

TEST_F(RuntimeEndToEndTest, LevelledLinesFollowTheLogSettings) {
    startListening({{"ZUV_LOG_CONSOLE", "Yes"}, {"ZUV_LOG_LEVEL", "INFO"}});
    auto driver = connectDriver();
    driver->sendFrame(clipboardRead("logged").bytes());
    EXPECT_EQ(reply(*driver)["nodeId"], PlainValue("logged"));
    ASSERT_TRUE(runtime->waitForError("Event sent successfully\n"));
    const std::regex sendLine(
        R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \| INFO     \| zuvrt  \| SocketServer:sendEvent:\d+ - SocketServer\.sendEvent - nodeId: logged, event: clipboard:.*, clientSocket: \d+)");
    std::smatch found;
    const std::string errors = runtime->errors();
    EXPECT_TRUE(std::regex_search(errors, found, sendLine)) << errors;
}

TEST_F(RuntimeEndToEndTest, LevelledLinesBelowTheThresholdAreDropped) {
    startListening({{"ZUV_LOG_CONSOLE", "1"}, {"ZUV_LOG_LEVEL", "warn"}});
    auto driver = connectDriver();
    driver->sendFrame(clipboardRead("quiet").bytes());
    EXPECT_EQ(reply(*driver)["nodeId"], PlainValue("quiet"));
    driver->sendFrame(Mp::map({{"type", "quit"}}).bytes());
    EXPECT_EQ(runtime->waitForExit(), 0);
    EXPECT_EQ(runtime->errors().find("| INFO "), std::string::npos) << runtime->errors();
}

}  // namespace
}  // namespace zuv::testing
