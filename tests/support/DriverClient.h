#pragma once

// A driver's end of the runtime socket for tests: frames out, frames in.
//
//   DriverClient driver(socketPath);
//   driver.sendFrame(Mp::map({{"type", "quit"}}).bytes());
//   auto reply = driver.readFrame();   // the body, or nothing on timeout or EOF

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "protocol/AnyCodable.h"
#include "protocol/codec/Wire.h"

namespace zuv::testing {

// The body with its length prefix.
inline std::string frameOf(std::string_view body) {
    return wire::framed(body);
}

// A frame body read as a plain value (a map for every record the runtime sends).
inline PlainValue plainValueOf(std::string_view body) {
    const wire::ScannedBody scanned(body);
    return wire::Codec<PlainValue>::read(scanned.root(), wire::ReadContext{});
}

// The map a frame body holds; empty when it holds something else.
inline PlainMap plainMapOf(std::string_view body) {
    const PlainValue value = plainValueOf(body);
    const auto* map = value.get<PlainMap>();
    return map != nullptr ? *map : PlainMap{};
}

class DriverClient {
  public:
    // Connects to `path`, retrying while the server is not listening yet.
    explicit DriverClient(const std::string& path,
                          std::chrono::milliseconds patience = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        do {
            fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
            if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return;
            ::close(fd_);
            fd_ = -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (std::chrono::steady_clock::now() < deadline);
    }
    ~DriverClient() { close(); }

    DriverClient(const DriverClient&) = delete;
    DriverClient& operator=(const DriverClient&) = delete;

    [[nodiscard]] bool connected() const { return fd_ >= 0; }

    void sendRaw(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return;
            bytes.remove_prefix(std::size_t(sent));
        }
    }
    void sendFrame(std::string_view body) const { sendRaw(frameOf(body)); }

    // The next frame's body; nothing when none arrives in time or the runtime closed.
    std::optional<std::string> readFrame(
        std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        std::string header;
        if (!readExactly(4, header, timeout)) return std::nullopt;
        std::uint32_t length = 0;
        for (const char c : header) length = (length << 8) | std::uint8_t(c);
        std::string body;
        if (!readExactly(length, body, timeout)) return std::nullopt;
        return body;
    }

    // True when the runtime has closed the connection (reading gives end of stream).
    bool closedByPeer(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        pollfd watched{fd_, POLLIN, 0};
        if (::poll(&watched, 1, int(timeout.count())) <= 0) return false;
        char byte;
        const ssize_t got = ::recv(fd_, &byte, 1, MSG_PEEK);
        // A close with our bytes still unread reaches us as a reset.
        return got == 0 || (got < 0 && errno == ECONNRESET);
    }

    // True when bytes are waiting right now.
    [[nodiscard]] bool hasPendingBytes() const {
        pollfd watched{fd_, POLLIN, 0};
        return ::poll(&watched, 1, 0) > 0;
    }

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    bool readExactly(std::size_t count, std::string& out, std::chrono::milliseconds timeout) {
        while (out.size() < count) {
            pollfd watched{fd_, POLLIN, 0};
            if (::poll(&watched, 1, int(timeout.count())) <= 0) return false;
            char chunk[65536];
            const ssize_t got = ::recv(fd_, chunk, std::min(sizeof chunk, count - out.size()), 0);
            if (got <= 0) return false;
            out.append(chunk, std::size_t(got));
        }
        return true;
    }

    int fd_ = -1;
};

}  // namespace zuv::testing
