#include "utils/Logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::ScratchDir;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The fixed shape of a line: time, padded level, tag, location, message.
const std::regex kLineShape(
    R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3} \| (DEBUG   |INFO    |WARN    |ERROR   ) \| zuvrt  \| [A-Za-z]+:[A-Za-z_]+:\d+ - .*)");

class LoggerTest : public ::testing::Test {
  protected:
    Logger makeLogger(LogConfig config, int consoleFd = 2) {
        return Logger(config, logPath().string(), consoleFd);
    }
    std::filesystem::path logPath() const { return scratch.path() / "zuv.log"; }
    std::string logText() const { return scratch.read("zuv.log"); }

    ScratchDir scratch;
};

struct ConfigCase {
    const char* level;
    const char* fileEnabled;
    const char* console;
    LogConfig expected;
};

TEST(LogConfigTest, ReadsTheThreeSettingsCaseInsensitively) {
    const ConfigCase cases[] = {
        {nullptr, nullptr, nullptr, {LogLevel::debug, true, false}},
        {"WARNING", nullptr, nullptr, {LogLevel::warn, true, false}},
        {"warn", nullptr, nullptr, {LogLevel::warn, true, false}},
        {"Error", nullptr, nullptr, {LogLevel::error, true, false}},
        {"info", nullptr, nullptr, {LogLevel::info, true, false}},
        {"verbose", nullptr, nullptr, {LogLevel::debug, true, false}},
        {"", nullptr, nullptr, {LogLevel::debug, true, false}},
        {nullptr, "No", nullptr, {LogLevel::debug, false, false}},
        {nullptr, "FALSE", nullptr, {LogLevel::debug, false, false}},
        {nullptr, "0", nullptr, {LogLevel::debug, false, false}},
        {nullptr, "off", nullptr, {LogLevel::debug, true, false}},
        {nullptr, "", nullptr, {LogLevel::debug, true, false}},
        {nullptr, nullptr, "YES", {LogLevel::debug, true, true}},
        {nullptr, nullptr, "True", {LogLevel::debug, true, true}},
        {nullptr, nullptr, "1", {LogLevel::debug, true, true}},
        {nullptr, nullptr, "on", {LogLevel::debug, true, false}},
        {"error", "no", "yes", {LogLevel::error, false, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogConfig::fromValues(c.level, c.fileEnabled, c.console), c.expected)
            << (c.level ? c.level : "-") << " " << (c.fileEnabled ? c.fileEnabled : "-") << " "
            << (c.console ? c.console : "-");
    }
}

TEST(LogLevelTest, LevelsComeOnlyFromZeroToThree) {
    EXPECT_EQ(logLevelFromValue(0), LogLevel::debug);
    EXPECT_EQ(logLevelFromValue(3), LogLevel::error);
    EXPECT_EQ(logLevelFromValue(4), std::nullopt);
    EXPECT_EQ(logLevelFromValue(-1), std::nullopt);
    EXPECT_LT(LogLevel::info, LogLevel::warn);
}

TEST_F(LoggerTest, LinesBelowTheThresholdAreDropped) {
    Logger logger = makeLogger({LogLevel::warn, true, false});
    logger.debug("debug line");
    logger.info("info line");
    logger.debugPrint({"printed", 1});
    logger.warn("warn line");
    logger.error("error line");
    const auto lines = linesOf(logText());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("| WARN     |"), std::string::npos);
    EXPECT_NE(lines[0].find(" - warn line"), std::string::npos);
    EXPECT_NE(lines[1].find("| ERROR    |"), std::string::npos);
}

TEST_F(LoggerTest, LineHasTheFixedShapeAndTheCallersLocation) {
    Logger logger = makeLogger({});
    const int line = __LINE__ + 1;
    logger.info("Event sent successfully");
    const auto lines = linesOf(logText());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], kLineShape)) << lines[0];
    EXPECT_NE(lines[0].find("| INFO     | zuvrt  | LoggerTest:TestBody:" + std::to_string(line) +
                            " - Event sent successfully"),
              std::string::npos)
        << lines[0];
}

TEST_F(LoggerTest, AGivenLocationStandsInForTheCallSiteUnderTheSameThreshold) {
    Logger logger = makeLogger({LogLevel::warn, true, false});
    logger.logAt("SocketServer:sendEvent:7", LogLevel::info, "below the threshold");
    logger.logAt("SocketServer:sendEvent:9", LogLevel::warn, "No client socket");
    const auto lines = linesOf(logText());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], kLineShape)) << lines[0];
    EXPECT_TRUE(
        lines[0].ends_with("| WARN     | zuvrt  | SocketServer:sendEvent:9 - No client socket"))
        << lines[0];
}

TEST_F(LoggerTest, MessageIsWrittenUnchangedWithOneClosingNewline) {
    Logger logger = makeLogger({});
    logger.error("first\nsecond");
    const std::string text = logText();
    EXPECT_TRUE(text.ends_with(" - first\nsecond\n")) << text;
}

TEST_F(LoggerTest, DebugPrintJoinsItemsInPlainFormAndIgnoresTheTerminator) {
    Logger logger = makeLogger({});
    logger.debugPrint({"text", 3, true, 2.5}, ", ", "never");
    const auto lines = linesOf(logText());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with(" - text, 3, true, 2.5")) << lines[0];
    EXPECT_NE(lines[0].find("| DEBUG    |"), std::string::npos);
}

TEST(LogLocationTest, FileNameLosesFolderAndExtension) {
    const auto where = std::source_location::current();
    EXPECT_TRUE(logLocation(where).starts_with("LoggerTest:TestBody:")) << logLocation(where);
    const auto fromLambda = [] { return logLocation(std::source_location::current()); }();
    EXPECT_TRUE(fromLambda.starts_with("LoggerTest:TestBody:")) << fromLambda;
}

TEST(LogLocationTest, FunctionNameOutOfEitherCompilersSignature) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"void zuv::SocketServer::sendEvent(const string&)", "sendEvent"},
        {"zuv::{anonymous}::S::m(int)::<lambda()>", "m"},
        {"auto zuv::(anonymous namespace)::S::m(int)::(anonymous class)::operator()() const", "m"},
        {"void zuv::(anonymous namespace)::helper()", "helper"},
        {"T zuv::tf(T) [T = int]", "tf"},
        {"main", "main"},
    };
    for (const auto& [signature, name] : cases)
        EXPECT_EQ(functionName(signature), name) << signature;
}

TEST_F(LoggerTest, FileAndConsoleAreIndependentSinks) {
    struct Case {
        bool file;
        bool console;
    };
    for (const Case c :
         {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        std::filesystem::remove(logPath());
        int console[2];
        ASSERT_EQ(::pipe(console), 0);
        {
            Logger logger = makeLogger({LogLevel::debug, c.file, c.console}, console[1]);
            logger.warn("No client socket, cannot send event");
        }
        ::close(console[1]);
        char buffer[512];
        const ssize_t got = ::read(console[0], buffer, sizeof buffer);
        ::close(console[0]);
        const std::string consoleText(buffer, std::size_t(std::max<ssize_t>(got, 0)));
        EXPECT_EQ(std::filesystem::exists(logPath()), c.file);
        EXPECT_EQ(!consoleText.empty(), c.console);
        if (c.file && c.console) {
            EXPECT_EQ(consoleText, logText());
        }
        if (c.console) {
            EXPECT_TRUE(std::regex_match(linesOf(consoleText)[0], kLineShape));
        }
    }
}

TEST_F(LoggerTest, FileIsCreatedPrivateAndRecreatedAfterClearLog) {
    Logger logger = makeLogger({});
    logger.info("one");
    struct stat info {};
    ASSERT_EQ(::stat(logPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    logger.clearLog();
    EXPECT_FALSE(std::filesystem::exists(logPath()));
    logger.clearLog();  // nothing there: ignored
    logger.info("two");
    logger.info("three");
    const auto lines = linesOf(logText());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with(" - two"));
    EXPECT_TRUE(lines[1].ends_with(" - three"));
}

TEST_F(LoggerTest, ConcurrentWritersNeverMixWithinALine) {
    Logger logger = makeLogger({});
    constexpr int kThreads = 4;
    constexpr int kLinesEach = 100;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&logger, t] {
            const std::string payload(300, char('a' + t));
            for (int i = 0; i < kLinesEach; ++i) logger.info(payload);
        });
    }
    for (auto& writer : writers) writer.join();
    const auto lines = linesOf(logText());
    ASSERT_EQ(lines.size(), std::size_t(kThreads * kLinesEach));
    const std::regex whole(R"(.* - ([a-d])\1{299})");
    for (const auto& line : lines) {
        ASSERT_TRUE(std::regex_match(line, kLineShape)) << line;
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
    }
}

TEST_F(LoggerTest, LinesInABatchWaitForItsEndAndKeepTheirOrderAcrossThreads) {
    Logger logger = makeLogger({});
    logger.info("before");
    {
        const BatchedLines outer;
        logger.info("one");
        {
            const BatchedLines inner;
            logger.info("two");
        }
        // Another thread's line queues behind the held ones.
        std::thread([&logger] { logger.info("three"); }).join();
        logger.info("four");
        const auto lines = linesOf(logText());
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_TRUE(lines[0].ends_with(" - before"));
    }
    std::vector<std::string> endings;
    for (const auto& line : linesOf(logText())) {
        ASSERT_TRUE(std::regex_match(line, kLineShape)) << line;
        endings.push_back(line.substr(line.rfind(" - ") + 3));
    }
    EXPECT_EQ(endings, (std::vector<std::string>{"before", "one", "two", "three", "four"}));
    logger.info("after");
    EXPECT_TRUE(logText().ends_with(" - after\n"));
}

TEST_F(LoggerTest, ALoggerGoingAwayInABatchWritesWhatItHeld) {
    const BatchedLines batch;
    {
        Logger logger = makeLogger({});
        logger.warn("held");
    }
    EXPECT_TRUE(logText().ends_with(" - held\n")) << logText();
}

TEST_F(LoggerTest, SymlinkAtTheLogPathIsNotFollowed) {
    const auto target = scratch.write("elsewhere.txt", "untouched\n");
    std::filesystem::create_symlink(target, logPath());
    Logger logger = makeLogger({});
    logger.error("must not land in the target");
    EXPECT_EQ(scratch.read("elsewhere.txt"), "untouched\n");
    EXPECT_TRUE(std::filesystem::is_symlink(logPath()));
}

TEST_F(LoggerTest, ANonRegularFileAtTheLogPathIsLeftAlone) {
    ASSERT_EQ(::mkfifo(logPath().c_str(), 0600), 0);
    Logger logger = makeLogger({});
    // A fifo without a reader would block a plain open; ours must neither
    // block nor write into it.
    int reader = ::open(logPath().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    logger.error("not for a fifo");
    char byte;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(LoggerTest, AFileOwnedByAnotherUserIsNotWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the file away";
    scratch.write("zuv.log", "");
    ASSERT_EQ(::chown(logPath().c_str(), 65534, 65534), 0);
    Logger logger = makeLogger({});
    logger.error("not into someone else's file");
    EXPECT_EQ(logText(), "");
}

}  // namespace
}  // namespace zuv
