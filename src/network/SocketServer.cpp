#include "network/SocketServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "app/core/DiagnosticNames.h"
#include "network/FrameDecoder.h"
#include "network/MessageMapping.h"
#include "protocol/codec/Wire.h"
#include "utils/DebugPrint.h"
#include "utils/SecretNodes.h"

namespace zuv {
namespace {

constexpr std::size_t kReadChunk = 4096;
constexpr std::size_t kLengthPrefix = 4;
constexpr auto kFirstAcceptBackoff = std::chrono::milliseconds(10);
constexpr auto kMaxAcceptBackoff = std::chrono::milliseconds(1000);

// Only a socket is removed: anything else at the path makes the bind fail.
void removeSocketFile(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) ::unlink(path.c_str());
}

// False when the driver has gone or `wakeFd` was signalled while the driver
// was not reading; never raises SIGPIPE.
bool writeAll(int fd, std::string_view bytes, int wakeFd) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written >= 0) {
            bytes.remove_prefix(std::size_t(written));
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

std::string lengthPrefixed(std::string_view body) {
    std::string frame(kLengthPrefix, '\0');
    const auto length = std::uint32_t(body.size());
    for (std::size_t i = 0; i < kLengthPrefix; ++i) frame[i] = char(length >> (8 * (3 - i)));
    frame.append(body);
    return frame;
}

std::uint32_t readLength(std::string_view bytes) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < kLengthPrefix; ++i) length = (length << 8) | std::uint8_t(bytes[i]);
    return length;
}

}  // namespace

SocketServer::SocketServer(std::string path, std::ostream& out, Logger& logger)
    : path_(std::move(path)),
      out_(out),
      logger_(logger),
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
        if (!waitReadable(serverSocket_)) return;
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
    std::string buffer;
    std::size_t start = 0;  // bytes before it belong to frames already taken
    char readArea[kReadChunk];
    while (isRunning_) {
        ssize_t count = -1;
        if (waitReadable(client)) {
            do {
                count = ::read(client, readArea, sizeof readArea);
            } while (count < 0 && errno == EINTR);
        }
        if (count <= 0) {
            plainPrintTo(out_, "Client disconnected");
            {
                const std::lock_guard lock(sendMutex_);
                if (clientSocket_ == client) clientSocket_ = -1;
            }
            ::close(client);
            return;
        }
        buffer.append(readArea, std::size_t(count));
        debugPrintTo(out_, "Received " + std::to_string(count) + " bytes, buffer now " +
                               std::to_string(buffer.size() - start) + " bytes");
        while (auto body = extractMessage(buffer, start)) {
            debugPrintTo(out_, "Extracted message of " + std::to_string(body->size()) +
                                   " bytes, processing...");
            processMessage(*body);
            debugPrintTo(out_, "Message processed, buffer now " +
                                   std::to_string(buffer.size() - start) + " bytes");
        }
        debugPrintTo(out_, "No more complete messages in buffer");
        // Keep only the partial frame, so the buffer never outgrows one frame.
        buffer.erase(0, start);
        start = 0;
    }
    // stop() has shut the connection down; the descriptor is ours to close.
    ::close(client);
}

std::optional<std::string> SocketServer::extractMessage(std::string& buffer, std::size_t& start) {
    const std::size_t available = buffer.size() - start;
    debugPrintTo(out_, "extractMessage: buffer size =", available);
    if (available < kLengthPrefix) {
        debugPrintTo(out_, "extractMessage: buffer too small for length prefix");
        return std::nullopt;
    }
    debugPrintTo(out_, "extractMessage: reading length prefix...");
    const std::uint32_t length = readLength(std::string_view(buffer).substr(start));
    debugPrintTo(out_, "extractMessage: length =", length);
    const std::uint64_t needed = std::uint64_t(length) + kLengthPrefix;
    if (available < needed) {
        debugPrintTo(out_, "extractMessage: buffer too small for message, need", needed);
        return std::nullopt;
    }
    debugPrintTo(out_, "extractMessage: extracting message data...");
    std::string body = buffer.substr(start + kLengthPrefix, length);
    debugPrintTo(out_, "extractMessage: got message data, size =", length);
    debugPrintTo(out_, "extractMessage: creating new buffer without message...");
    start += std::size_t(needed);
    debugPrintTo(out_, "extractMessage: done, returning", length, "bytes");
    return body;
}

void SocketServer::processMessage(std::string_view body) {
    debugPrintTo(out_, "Processing message of " + std::to_string(body.size()) + " bytes");
    auto envelope = readEnvelope(body);
    if (const auto* error = std::get_if<FrameError>(&envelope)) {
        debugPrintTo(out_, "Failed to process message:", error->text);
        return;
    }
    auto& raw = std::get<RawMessage>(envelope);
    debugPrintTo(out_, "Decoded message type:", raw.type);
    if (raw.payload && raw.payload->root) {
        debugPrintTo(out_, "Root view type:", rootViewType(*raw.payload->root));
    }
    if (raw.payload && raw.payload->patches) {
        debugPrintTo(out_, "Patches count:", raw.payload->patches->size());
    }
    ZuvMessage message = parseMessage(std::move(raw), out_);
    if (onMessage) onMessage(std::move(message));
    debugPrintTo(out_, "Message dispatched to handler");
}

bool SocketServer::waitReadable(int fd) {
    pollfd watched[2] = {{fd, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(watched, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || watched[1].revents != 0) return false;
        return true;
    }
}

void SocketServer::pause(std::chrono::milliseconds delay) {
    pollfd wake{wakeFd_, POLLIN, 0};
    ::poll(&wake, 1, int(delay.count()));
}

template <class Encode>
SocketServer::SendResult SocketServer::sendEncoded(Encode&& encode) {
    const std::lock_guard lock(sendMutex_);
    const int client = clientSocket_.load();
    if (client < 0) return SendResult::noClient;
    const std::string frame = encode();
    return writeAll(client, frame, wakeFd_) ? SendResult::written : SendResult::incomplete;
}

void SocketServer::sendMessage(std::string_view body) {
    sendEncoded([&] { return lengthPrefixed(body); });
}

void SocketServer::sendEvent(const std::string& nodeId, const std::string& event) {
    logger_.info("SocketServer.sendEvent - nodeId: " + nodeId +
                 ", event: " + SecretNodes::loggableEvent(nodeId, event) +
                 ", clientSocket: " + std::to_string(clientSocket_.load()));
    try {
        const auto result = sendEncoded([&] {
            return wire::writeFrame(ZuvEvent{"event", nodeId, event});
        });
        if (result == SendResult::noClient) logger_.warn("No client socket, cannot send event");
        if (result == SendResult::written) logger_.info("Event sent successfully");
    } catch (const std::exception& error) {
        logger_.error(std::string("Failed to pack event: ") + error.what());
    }
}

void SocketServer::sendServiceResponse(const ZuvServiceResponse& response) {
    debugPrintTo(out_, "Sending service response for:", response.service);
    try {
        const auto result = sendEncoded([&] { return wire::writeFrame(response); });
        if (result == SendResult::noClient) {
            debugPrintTo(out_, "No client connected for service response");
        }
        if (result == SendResult::written) debugPrintTo(out_, "Service response sent successfully");
    } catch (const std::exception& error) {
        debugPrintTo(out_, "Failed to encode service response:", error.what());
    }
}

void SocketServer::sendFileDialogResponse(const ZuvMessage::FileDialogResponse& response) {
    debugPrintTo(out_, "Sending file dialog response, cancelled:", response.cancelled);
    try {
        const auto result = sendEncoded([&] { return wire::writeFrame(response); });
        if (result == SendResult::noClient) {
            debugPrintTo(out_, "No client connected for file dialog response");
        }
        if (result == SendResult::written) {
            debugPrintTo(out_, "File dialog response sent successfully");
        }
    } catch (const std::exception& error) {
        debugPrintTo(out_, "Failed to encode file dialog response:", error.what());
    }
}

}  // namespace zuv
