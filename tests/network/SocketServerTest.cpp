#include "network/SocketServer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "app/core/MappingLines.h"
#include "protocol/decoding/FrameDecoder.h"
#include "support/BlockingQueue.h"
#include "support/CapturedOutput.h"
#include "support/ClipboardMessages.h"
#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::BlockingQueue;
using testing::CapturedOutput;
using testing::DriverClient;
using testing::frameOf;
using testing::Mp;
using testing::ScratchDir;

std::string clipboardRead(const std::string& requestId) {
    return testing::clipboardRead(requestId).bytes();
}

class SocketServerTest : public ::testing::Test {
  protected:
    void startServer(const std::string& socketPath) {
        server = std::make_unique<SocketServer>(socketPath, out.stream());
        server->onMessage = [this](std::string_view body) { inbox.push(std::string(body)); };
        server->onDisconnect = [this] { gone.push(out.count("Client disconnected")); };
        server->start();
    }
    void startServer() {
        startServer(path);
        ASSERT_TRUE(out.waitFor("Socket server listening on " + path));
    }

    // The request id of the next frame the server hands on, when it is a clipboard message.
    std::optional<std::string> nextRequestId() {
        const auto body = inbox.pop();
        if (!body) return std::nullopt;
        CapturedOutput ignored;
        MappingLines lines(ignored.stream());
        auto decoded = decodeFrame(*body, lines);
        const auto* message = std::get_if<ZuvMessage>(&decoded);
        const auto* clipboard = message ? message->as<ZuvMessage::ClipboardPayload>() : nullptr;
        if (clipboard == nullptr) return "(not a clipboard message)";
        return clipboard->requestId.value_or("");
    }

    // Connects a driver and waits until the server has taken it.
    std::unique_ptr<DriverClient> connectedDriver() {
        auto driver = std::make_unique<DriverClient>(path);
        driver->sendFrame(clipboardRead("sync"));
        EXPECT_EQ(nextRequestId(), "sync");
        return driver;
    }

    ScratchDir scratch;
    const std::string path = (scratch.path() / "driver.sock").string();
    CapturedOutput out;
    BlockingQueue<std::string> inbox;
    BlockingQueue<std::size_t> gone;  // "Client disconnected" lines seen at each call
    std::unique_ptr<SocketServer> server;
};

TEST_F(SocketServerTest, FrameSplitAcrossWritesIsHandledOnceWhenComplete) {
    startServer();
    DriverClient driver(path);
    const std::string frame = frameOf(clipboardRead("split"));
    driver.sendRaw(frame.substr(0, 4));
    ASSERT_TRUE(out.waitFor("extractMessage: buffer too small for message, need"));
    driver.sendRaw(frame.substr(4, 5));
    ASSERT_TRUE(out.waitFor("Received 5 bytes, buffer now 9 bytes"));
    driver.sendRaw(frame.substr(9));
    driver.sendFrame(clipboardRead("after"));
    EXPECT_EQ(nextRequestId(), "split");
    EXPECT_EQ(nextRequestId(), "after");
    server->stop();
    EXPECT_EQ(inbox.size(), 0u);
    EXPECT_EQ(out.count("\"Extracted message of "), 2u);
}

TEST_F(SocketServerTest, AQuietSpellAfterFramesIsAnnouncedOnTheServersThreadAndServingGoesOn) {
    BlockingQueue<std::thread::id> quiet;
    server = std::make_unique<SocketServer>(path, out.stream());
    std::thread::id serving;
    server->onMessage = [&](std::string_view body) {
        serving = std::this_thread::get_id();
        inbox.push(std::string(body));
    };
    server->onQuiet = [&] { quiet.push(std::this_thread::get_id()); };
    server->start();
    ASSERT_TRUE(out.waitFor("Socket server listening on " + path));
    DriverClient driver(path);
    for (const std::string id : {"first", "second"}) {
        driver.sendFrame(clipboardRead(id));
        EXPECT_EQ(nextRequestId(), id);
        EXPECT_EQ(quiet.pop(), serving) << id;
    }
}

TEST_F(SocketServerTest, SeveralFramesInOneWriteAreHandledInOrder) {
    startServer();
    DriverClient driver(path);
    driver.sendRaw(frameOf(clipboardRead("one")) + frameOf(clipboardRead("two")) +
                   frameOf(clipboardRead("three")));
    EXPECT_EQ(nextRequestId(), "one");
    EXPECT_EQ(nextRequestId(), "two");
    EXPECT_EQ(nextRequestId(), "three");
}

TEST_F(SocketServerTest, AllThatIsWaitingIsTakenInOneRead) {
    startServer();
    auto first = connectedDriver();
    // Sent while the first driver is served: the whole frame waits unread.
    DriverClient second(path);
    const std::string id(100'000, 'r');
    second.sendFrame(clipboardRead(id));
    first.reset();
    EXPECT_EQ(nextRequestId(), id);
    const std::string size = std::to_string(frameOf(clipboardRead(id)).size());
    EXPECT_EQ(out.count("\"Received " + size + " bytes, buffer now " + size + " bytes\""), 1u);
}

TEST_F(SocketServerTest, TheRestOfALargeFrameIsTakenInOneReadHoweverItIsSent) {
    startServer();
    DriverClient driver(path);
    const std::string id(1'000'000, 'r');
    const std::string frame = frameOf(clipboardRead(id));
    driver.sendRaw(frame.substr(0, 100));
    ASSERT_TRUE(out.waitFor("Received 100 bytes, buffer now 100 bytes"));
    for (std::size_t at = 100; at < frame.size(); at += 100'000) {
        driver.sendRaw(frame.substr(at, 100'000));
    }
    EXPECT_EQ(nextRequestId(), id);
    const std::string rest = std::to_string(frame.size() - 100);
    EXPECT_EQ(out.count("\"Received " + rest + " bytes"), 1u);
    EXPECT_EQ(out.count("\"Received "), 2u);
}

TEST_F(SocketServerTest, StopEndsTheWaitForTheRestOfALargeFrame) {
    startServer();
    const auto driver = connectedDriver();
    driver->sendRaw(frameOf(clipboardRead(std::string(1'000'000, 'r'))).substr(0, 1000));
    ASSERT_TRUE(out.waitFor("Received 1000 bytes"));
    server->stop();
    EXPECT_TRUE(driver->closedByPeer());
    EXPECT_EQ(inbox.size(), 0u);
}

TEST_F(SocketServerTest, APrefixPastTheLengthCapClosesTheConnectionAndTheNextDriverIsServed) {
    const auto pastTheCap = wire::lengthPrefix(wire::kMaxFrameLength + 1);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"largest prefix, then more bytes", std::string(4, '\xff') + std::string(5000, 'x')},
        {"thirty garbage bytes", std::string(30, 'g')},
        {"one past the cap", std::string(pastTheCap.begin(), pastTheCap.end())},
    };
    startServer();
    for (const auto& c : cases) {
        DriverClient garbled(path);
        garbled.sendRaw(c.bytes);
        EXPECT_TRUE(garbled.closedByPeer()) << c.name;
        DriverClient next(path);
        next.sendFrame(clipboardRead(c.name));
        EXPECT_EQ(nextRequestId(), c.name);
    }
    server->stop();
    EXPECT_EQ(inbox.size(), 0u);
    EXPECT_EQ(out.count("\"Failed to process message:\" \"frame length "), std::size(cases));
    EXPECT_EQ(out.count(" is over the limit of 268435456 bytes; closing the connection\""),
              std::size(cases));
}

TEST_F(SocketServerTest, ASecondDriverWaitsUntilTheFirstHasGone) {
    startServer();
    auto first = std::make_unique<DriverClient>(path);
    first->sendFrame(clipboardRead("first-1"));
    EXPECT_EQ(nextRequestId(), "first-1");
    DriverClient second(path);
    ASSERT_TRUE(second.connected());  // waiting in the backlog
    second.sendFrame(clipboardRead("second"));
    first->sendFrame(clipboardRead("first-2"));
    EXPECT_EQ(nextRequestId(), "first-2");
    first.reset();
    EXPECT_EQ(nextRequestId(), "second");
    EXPECT_EQ(out.count("Client connected"), 2u);
}

TEST_F(SocketServerTest, EachGoneDriverIsAnnouncedOnceAfterItsLine) {
    startServer();
    connectedDriver().reset();
    EXPECT_EQ(gone.pop(), std::optional<std::size_t>(1));
    connectedDriver().reset();
    EXPECT_EQ(gone.pop(), std::optional<std::size_t>(2));
}

TEST_F(SocketServerTest, PartialFrameOfAGoneDriverIsDropped) {
    startServer();
    {
        DriverClient gone(path);
        gone.sendRaw(frameOf(clipboardRead("never")).substr(0, 10));
        ASSERT_TRUE(out.waitFor("need"));
    }
    DriverClient next(path);
    next.sendFrame(clipboardRead("next"));
    EXPECT_EQ(nextRequestId(), "next");
}

TEST_F(SocketServerTest, BodyReachesTheDriverAsOneFrame) {
    startServer();
    const auto driver = connectedDriver();
    EXPECT_EQ(server->send("body bytes"), SocketServer::SendResult::written);
    EXPECT_EQ(driver->readFrame(), "body bytes");
    EXPECT_GE(server->clientSocket(), 0);
}

TEST_F(SocketServerTest, SendWithoutADriverSaysSo) {
    startServer();
    EXPECT_EQ(server->clientSocket(), -1);
    EXPECT_EQ(server->send("raw"), SocketServer::SendResult::noClient);
}

TEST_F(SocketServerTest, FramesFromManyThreadsNeverInterleave) {
    startServer();
    const auto driver = connectedDriver();
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        senders.emplace_back([this, t] {
            const std::string body = char('0' + t) + std::string(5000 + t, char('a' + t));
            for (int i = 0; i < kEach; ++i) server->send(body);
        });
    }
    std::map<int, int> perSender;
    for (int i = 0; i < kThreads * kEach; ++i) {
        const auto body = driver->readFrame();
        ASSERT_TRUE(body) << "frame " << i;
        const int t = (*body)[0] - '0';
        ASSERT_EQ(*body, char('0' + t) + std::string(5000 + t, char('a' + t)));
        ++perSender[t];
    }
    for (auto& sender : senders) sender.join();
    for (const auto& [t, count] : perSender) EXPECT_EQ(count, kEach) << t;
}

TEST_F(SocketServerTest, DriverGoneDuringALargeWriteDoesNotEndTheProcess) {
    startServer();
    auto driver = connectedDriver();
    driver.reset();
    server->send(std::string(8 << 20, 'x'));
    EXPECT_TRUE(out.waitFor("Client disconnected"));
}

TEST_F(SocketServerTest, StopWakesABlockedAcceptAndRemovesTheSocket) {
    startServer();
    ASSERT_TRUE(std::filesystem::exists(path));
    server->stop();
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_FALSE(server->isRunning());
}

TEST_F(SocketServerTest, StopWakesABlockedReadAndTheDriverSeesTheEnd) {
    startServer();
    const auto driver = connectedDriver();
    server->stop();
    EXPECT_TRUE(driver->closedByPeer());
    EXPECT_EQ(server->send("after stop"), SocketServer::SendResult::noClient);
    EXPECT_FALSE(driver->readFrame());  // the end of the stream, no frame
}

TEST_F(SocketServerTest, StopReleasesASenderStuckOnADriverThatDoesNotRead) {
    startServer();
    const auto driver = connectedDriver();
    std::thread stuck([this] { server->send(std::string(16 << 20, 'x')); });
    while (!driver->hasPendingBytes()) std::this_thread::yield();  // the write has begun
    server->stop();
    stuck.join();  // returns: the write gave up
}

TEST_F(SocketServerTest, SocketFileIsPrivateWhateverTheUmask) {
    const mode_t previous = ::umask(0);
    startServer();
    ::umask(previous);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(SocketServerTest, StaleSocketIsReplacedButOtherFilesAreKept) {
    {
        const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(stale);
    }
    startServer();
    DriverClient driver(path);
    driver.sendFrame(clipboardRead("fresh"));
    EXPECT_EQ(nextRequestId(), "fresh");
    server->stop();

    const auto regular = scratch.write("regular", "keep me");
    CapturedOutput secondOut;
    SocketServer refused(regular.string(), secondOut.stream());
    refused.start();
    EXPECT_TRUE(secondOut.waitFor("Failed to bind socket: " + std::to_string(EADDRINUSE)));
    refused.stop();
    EXPECT_EQ(scratch.read("regular"), "keep me");
}

TEST_F(SocketServerTest, EmptyOrOverlongPathIsRefusedWithTheBindLine) {
    struct Case {
        std::string path;
        int error;
    };
    const Case cases[] = {{"", ENOENT},
                          {(scratch.path() / std::string(120, 'p')).string(), ENAMETOOLONG}};
    for (const auto& c : cases) {
        CapturedOutput lines;
        SocketServer refused(c.path, lines.stream());
        refused.start();
        EXPECT_TRUE(lines.waitFor("Failed to bind socket: " + std::to_string(c.error)));
        refused.stop();
        EXPECT_FALSE(refused.isRunning());
    }
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

TEST_F(SocketServerTest, PeerOfAnotherUserIsClosedAtOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    startServer();
    ASSERT_EQ(::chmod(path.c_str(), 0777), 0);  // past the file mode, to reach the uid check
    ASSERT_EQ(::chmod(scratch.path().c_str(), 0755), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, path.c_str());
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ::_exit(11);
        const std::string frame = frameOf(clipboardRead("intruder"));
        [[maybe_unused]] auto sent = ::send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
        char byte;
        ::_exit(::read(fd, &byte, 1) <= 0 ? 0 : 12);  // closed by the server
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(out.waitFor("Client refused: peer runs as uid 65534"));
    DriverClient owner(path);
    owner.sendFrame(clipboardRead("owner"));
    EXPECT_EQ(nextRequestId(), "owner");
    EXPECT_EQ(out.count("Client connected"), 1u);
}

}  // namespace
}  // namespace zuv
