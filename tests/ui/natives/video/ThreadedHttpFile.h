#pragma once

// One file served over HTTP on 127.0.0.1 from a thread of its own: the media
// stack opens network sources on the thread that asks, so a server on the
// test's event loop could never answer it.
//
//   ThreadedHttpFile served(bytes);
//   served.url()   // http://127.0.0.1:<port>/clip

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace zuv::ui::testing {

class ThreadedHttpFile {
  public:
    explicit ThreadedHttpFile(std::string body) : body_(std::move(body)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ThreadedHttpFile() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    ThreadedHttpFile(const ThreadedHttpFile&) = delete;
    ThreadedHttpFile& operator=(const ThreadedHttpFile&) = delete;

    [[nodiscard]] std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/clip";
    }
    [[nodiscard]] int requests() const { return requests_; }

  private:
    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            char request[4096];
            if (::read(client, request, sizeof request) > 0) {
                ++requests_;
                const std::string answer =
                    "HTTP/1.1 200 OK\r\nContent-Type: video/x-yuv4mpeg\r\n"
                    "Connection: close\r\nContent-Length: " +
                    std::to_string(body_.size()) + "\r\n\r\n" + body_;
                for (std::size_t sent = 0; sent < answer.size();) {
                    const ssize_t n =
                        ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += std::size_t(n);
                }
            }
            ::close(client);
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

}  // namespace zuv::ui::testing
