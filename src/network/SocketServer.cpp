#include "network/SocketServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <sys/uio.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using wire::FrameCutter;

// A read takes all that is waiting, and never less than this: a large frame
// then arrives in a few reads, each with its few lines.
constexpr std::size_t kLeastRead = std::size_t(64) << 10;
constexpr std::size_t kMostReservedAhead = std::size_t(16) << 20;
// How long a connection is silent before onQuiet runs.
constexpr std::chrono::milliseconds kQuietAfter(3000);
constexpr auto kFirstAcceptBackoff = std::chrono::milliseconds(10);
constexpr auto kMaxAcceptBackoff = std::chrono::milliseconds(1000);

// Only a socket is removed: anything else at the path makes the bind fail.
void removeSocketFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) ::unlink(path.c_str());
}

// The bytes the driver has sent that no read has taken yet.
std::size_t bytesWaiting(int fd) {
    int waiting = 0;
    return ::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0 ? std::size_t(waiting) : 0;
}

// Fills `area` as far as `flags` ask, retrying an interrupted call.
ssize_t receive(int client, std::span<char> area, int flags) {
    ssize_t count = -1;
    do {
        count = ::recv(client, area.data(), area.size(), flags);
    } while (count < 0 && errno == EINTR);
    return count;
}

// Drops the first `count` bytes of the pieces.
void consume(std::span<iovec>& pieces, std::size_t count) {
    while (!pieces.empty() && count >= pieces.front().iov_len) {
        count -= pieces.front().iov_len;
        pieces = pieces.subspan(1);
    }
    if (count == 0) return;
    pieces.front().iov_base = static_cast<char*>(pieces.front().iov_base) + count;
    pieces.front().iov_len -= count;
}

// Writes the pieces in order as one stream of bytes. False when the driver
// has gone or `wakeFd` was signalled while the driver was not reading; never
// raises SIGPIPE.
bool writeAll(int fd, std::span<iovec> pieces, int wakeFd) {
    consume(pieces, 0);  // skips empty pieces
    while (!pieces.empty()) {
        msghdr message{};
        message.msg_iov = pieces.data();
        message.msg_iovlen = pieces.size();
        const ssize_t written = ::sendmsg(fd, &message, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written >= 0) {
            consume(pieces, std::size_t(written));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        pollfd watched[2] = {{fd, POLLOUT, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 && errno != EINTR) return false;
        if (watched[1].revents != 0) return false;
    }
    return true;
}

// The lines that trace one step of cutting frames out of the buffer.
void traceCut(std::ostream& out, const FrameCutter::Step& step) {
    using Kind = FrameCutter::Step::Kind;
    debugPrintTo(out, "extractMessage: buffer size =", step.available);
    if (step.kind == Kind::needLengthPrefix) {
        debugPrintTo(out, "extractMessage: buffer too small for length prefix");
        return;
    }
    debugPrintTo(out, "extractMessage: reading length prefix...");
    debugPrintTo(out, "extractMessage: length =", step.length);
    if (step.kind == Kind::needBody) {
        debugPrintTo(out, "extractMessage: buffer too small for message, need", step.frameSize());
    }
    if (step.kind != Kind::frame) return;
    debugPrintTo(out, "extractMessage: extracting message data...");
    debugPrintTo(out, "extractMessage: got message data, size =", step.length);
    debugPrintTo(out, "extractMessage: creating new buffer without message...");
    debugPrintTo(out, "extractMessage: done, returning", step.length, "bytes");
}

}  // namespace

SocketServer::SocketServer(std::string path, std::ostream& out)
    : path_(std::move(path)),
      out_(out),
      wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      queue_("zuv.socket", platform::QueuePriority::userInteractive) {}

SocketServer::~SocketServer() {
    if (started_) stop();
    ::close(wakeFd_);
}

void SocketServer::start() {
    started_ = true;
    queue_.async([this] { setupServer(); });
}

void SocketServer::stop() {
    isRunning_ = false;
    // First, so a sender stuck on a driver that does not read lets go of the lock.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = ::write(wakeFd_, &one, sizeof one);
    {
        const std::lock_guard lock(sendMutex_);
        stopRequested_ = true;
        // The queue closes the descriptor once it has left its read, so no
        // sender or reader ever uses a number that was closed and reused.
        if (const int client = clientSocket_.load(); client >= 0) {
            ::shutdown(client, SHUT_RDWR);
            clientSocket_ = -1;
        }
    }
    if (started_ && !queue_.isCurrent()) queue_.sync([] {});
    removeSocketFile(path_);
}

void SocketServer::setupServer() {
    removeSocketFile(path_);
    sockaddr_un address{};
    // An empty path would bind an unnamed abstract socket, a long one a cut name.
    if (path_.empty() || path_.size() >= sizeof address.sun_path) {
        plainPrintTo(out_, "Failed to bind socket: " +
                               std::to_string(path_.empty() ? ENOENT : ENAMETOOLONG));
        return;
    }
    const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (server < 0) {
        plainPrintTo(out_, "Failed to create socket");
        return;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path_.c_str(), path_.size() + 1);
    // On Linux the file that bind creates takes the socket's mode: 0600 from
    // the first moment, whatever the umask.
    ::fchmod(server, 0600);
    if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        plainPrintTo(out_, "Failed to bind socket: " + std::to_string(errno));
        ::close(server);
        return;
    }
    if (::listen(server, 1) != 0) {
        plainPrintTo(out_, "Failed to listen on socket");
        ::close(server);
        return;
    }
    {
        const std::lock_guard lock(sendMutex_);
        if (stopRequested_) {
            ::close(server);
            return;
        }
        serverSocket_ = server;
        isRunning_ = true;
    }
    plainPrintTo(out_, "Socket server listening on " + path_);
    acceptLoop();
    ::close(serverSocket_);
    serverSocket_ = -1;
}

void SocketServer::acceptLoop() {
    auto backoff = kFirstAcceptBackoff;
    while (isRunning_) {
        if (waitReadable(serverSocket_) != Wait::readable) return;
        const int client = ::accept4(serverSocket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (!isRunning_) return;
            plainPrintTo(out_, "Accept failed: " + std::to_string(errno));
            // A failure that repeats (no descriptors left, say) must not spin.
            pause(backoff);
            backoff = std::min(backoff * 2, kMaxAcceptBackoff);
            continue;
        }
        backoff = kFirstAcceptBackoff;
        if (!peerIsOurUser(client)) {
            ::close(client);
            continue;
        }
        {
            const std::lock_guard lock(sendMutex_);
            if (stopRequested_) {
                ::close(client);
                return;
            }
            clientSocket_ = client;
        }
        // Announced once replies can reach the client.
        plainPrintTo(out_, "Client connected");
        handleClient(client);
    }
}

bool SocketServer::peerIsOurUser(int client) {
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
        peer.uid == ::geteuid()) {
        return true;
    }
    plainPrintTo(out_, "Client refused: peer runs as uid " + std::to_string(peer.uid) +
                           ", not as this user");
    return false;
}

void SocketServer::handleClient(int client) {
    FrameCutter cutter;
    bool quietPending = false;
    while (isRunning_) {
        ssize_t count = -1;
        if (waitForClient(client, cutter, quietPending)) {
            // Read straight into the cutter's buffer: no copy between. The rest
            // of a large frame in progress (up to a bound, as its prefix alone
            // proves nothing) is waited for in one call, so the frame costs a
            // couple of reads, not one per chunk the kernel passes on; a shutdown
            // by stop() ends the wait with what came. Otherwise a read takes
            // what is waiting.
            const std::size_t missing = std::min(cutter.missing(), kMostReservedAhead);
            const bool restOfFrame = missing >= kLeastRead;
            const std::span<char> area =
                cutter.space(restOfFrame ? missing : std::max(kLeastRead, bytesWaiting(client)));
            count = receive(client, area, restOfFrame ? MSG_WAITALL : 0);
        }
        if (count > 0) {
            cutter.commit(std::size_t(count));
            // A read's lines leave together: one write, not one per line.
            std::optional<BatchedLines> lines(std::in_place);
            debugPrintTo(out_, "Received " + std::to_string(count) + " bytes, buffer now " +
                                   std::to_string(cutter.buffered()) + " bytes");
            if (deliverFrames(cutter, lines)) {
                quietPending = true;
                continue;
            }
        }
        disconnect(client);
        return;
    }
    // stop() has shut the connection down; the descriptor is ours to close.
    ::close(client);
}

bool SocketServer::deliverFrames(FrameCutter& cutter, std::optional<BatchedLines>& lines) {
    for (;;) {
        const FrameCutter::Step step = cutter.next();
        traceCut(out_, step);
        switch (step.kind) {
            case FrameCutter::Step::Kind::frame:
                debugPrintTo(out_, "Extracted message of " + std::to_string(step.body.size()) +
                                       " bytes, processing...");
                // The message's own lines go out as they come.
                lines.reset();
                if (onMessage) onMessage(step.body);
                lines.emplace();
                debugPrintTo(out_, "Message processed, buffer now " +
                                       std::to_string(cutter.buffered()) + " bytes");
                continue;
            case FrameCutter::Step::Kind::tooLong:
                debugPrintTo(out_, "Failed to process message:",
                             "frame length " + std::to_string(step.length) +
                                 " is over the limit of " + std::to_string(wire::kMaxFrameLength) +
                                 " bytes; closing the connection");
                return false;
            case FrameCutter::Step::Kind::needLengthPrefix:
            case FrameCutter::Step::Kind::needBody:
                debugPrintTo(out_, "No more complete messages in buffer");
                return true;
        }
    }
}

void SocketServer::disconnect(int client) {
    plainPrintTo(out_, "Client disconnected");
    {
        const std::lock_guard lock(sendMutex_);
        if (clientSocket_ == client) clientSocket_ = -1;
    }
    ::close(client);
    if (onDisconnect) onDisconnect();
}

SocketServer::Wait SocketServer::waitReadable(int fd, std::chrono::milliseconds timeout) {
    pollfd watched[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(watched, 2, int(timeout.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return Wait::timedOut;
        if (ready < 0 || watched[1].revents != 0) return Wait::stopped;
        return Wait::readable;
    }
}

bool SocketServer::waitForClient(int client, FrameCutter& cutter, bool& quietPending) {
    if (quietPending) {
        const Wait wait = waitReadable(client, kQuietAfter);
        if (wait != Wait::timedOut) return wait == Wait::readable;
        cutter.shrink(kLeastRead);
        if (onQuiet) onQuiet();
    }
    // One call per stretch of frames: a quiet connection sleeps untimed.
    quietPending = false;
    return waitReadable(client) == Wait::readable;
}

void SocketServer::pause(std::chrono::milliseconds delay) {
    pollfd wake{wakeFd_, POLLIN, 0};
    ::poll(&wake, 1, int(delay.count()));
}

SocketServer::SendResult SocketServer::send(std::string_view body) {
    auto prefix = wire::lengthPrefix(body.size());
    std::array<iovec, 2> pieces{
        {{prefix.data(), prefix.size()}, {const_cast<char*>(body.data()), body.size()}}};
    const std::lock_guard lock(sendMutex_);
    const int client = clientSocket_.load();
    if (client < 0) return SendResult::noClient;
    return writeAll(client, pieces, wakeFd_) ? SendResult::written : SendResult::incomplete;
}

}  // namespace zuv
