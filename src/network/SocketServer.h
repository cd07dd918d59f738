#pragma once

// The runtime's end of the driver connection: a Unix-domain stream socket at
// a path, one driver at a time. Inbound bytes are cut into frames (4-byte
// big-endian length, then a MessagePack body), decoded and handed to
// `onMessage` on the server's own queue; outbound records leave as frames
// from any thread, each written whole under one send lock.

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dispatch/SerialQueue.h"
#include "protocol/ServiceResponse.h"
#include "protocol/ZuvMessage.h"
#include "utils/Logger.h"

namespace zuv {

class SocketServer {
  public:
    using MessageCallback = std::function<void(ZuvMessage)>;

    // Diagnostic lines go to `out`, levelled lines to `logger`.
    explicit SocketServer(std::string path, std::ostream& out = std::cout,
                          Logger& logger = Logger::shared());
    // Stops the server if it still runs, and waits for its queue to end.
    ~SocketServer();

    SocketServer(const SocketServer&) = delete;
    SocketServer& operator=(const SocketServer&) = delete;

    // Returns at once; binding, listening and serving happen on the queue.
    void start();
    // From any thread but the server's own queue: wakes a blocked accept or
    // read, disconnects the driver, waits for the queue to finish serving and
    // removes the socket file. The server is not started again.
    void stop();

    void sendEvent(const std::string& nodeId, const std::string& event);
    void sendServiceResponse(const ZuvServiceResponse& response);
    void sendFileDialogResponse(const ZuvMessage::FileDialogResponse& response);
    // Writes an encoded body as one frame; nothing when no driver is connected.
    void sendMessage(std::string_view body);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool isRunning() const { return isRunning_.load(); }

    // Set before start(); called on the server's queue once per decoded frame.
    MessageCallback onMessage;

  private:
    enum class SendResult { noClient, incomplete, written };

    void setupServer();
    void acceptLoop();
    void handleClient(int client);
    bool peerIsOurUser(int client);
    std::optional<std::string> extractMessage(std::string& buffer, std::size_t& start);
    void processMessage(std::string_view body);
    // Under the send lock: the client test and the whole write.
    template <class Encode>
    SendResult sendEncoded(Encode&& encode);
    // Waits until `fd` is readable; false when stop() woke us instead.
    bool waitReadable(int fd);
    // Sleeps for `delay` unless stop() comes first.
    void pause(std::chrono::milliseconds delay);

    const std::string path_;
    std::ostream& out_;
    Logger& logger_;
    int serverSocket_ = -1;               // only the queue touches it
    std::atomic<int> clientSocket_ = -1;  // changed only under sendMutex_
    std::atomic<bool> isRunning_ = false;
    bool stopRequested_ = false;  // under sendMutex_
    bool started_ = false;
    const int wakeFd_;  // eventfd that stop() signals
    std::mutex sendMutex_;
    platform::SerialQueue queue_;  // last: it ends first
};

}  // namespace zuv
