#pragma once

// The runtime's end of the driver connection: a Unix-domain stream socket at
// a path, one driver at a time. It moves bytes only: inbound bytes are cut
// into frame bodies and handed to `onMessage` on the server's own queue;
// outbound bodies leave as frames from any thread, each written whole under
// one send lock. What the bodies mean is the caller's business.

#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dispatch/SerialQueue.h"
#include "protocol/codec/Framing.h"
#include "utils/DebugPrint.h"

namespace zuv {

class SocketServer {
  public:
    // Called with each frame body; the bytes are valid during the call only.
    using MessageCallback = std::function<void(std::string_view body)>;
    enum class SendResult { noClient, incomplete, written };

    // Diagnostic lines go to `out`.
    explicit SocketServer(std::string path, std::ostream& out = std::cout);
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

    // Writes `body` as one frame; nothing when no driver is connected.
    // Throws std::length_error for a body no length prefix can announce.
    SendResult send(std::string_view body);

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] bool isRunning() const { return isRunning_.load(); }
    // The connected driver's descriptor, -1 while there is none.
    [[nodiscard]] int clientSocket() const { return clientSocket_.load(); }

    // Set before start(); called on the server's queue once per frame.
    MessageCallback onMessage;
    // Set before start(); called on the server's queue once a driver is gone.
    std::function<void()> onDisconnect;
    // Set before start(); called on the server's queue once a connection has
    // been quiet for a few seconds after frames came, so what reading them
    // left free on that thread can go back to the system.
    std::function<void()> onQuiet;

  private:
    void setupServer();
    void acceptLoop();
    void handleClient(int client);
    bool peerIsOurUser(int client);
    // Hands on every whole frame the cutter holds; false when the stream
    // announced a frame too long to take, and must be given up.
    bool deliverFrames(wire::FrameCutter& cutter, std::optional<BatchedLines>& lines);
    void disconnect(int client);
    enum class Wait { readable, timedOut, stopped };
    // Waits until `fd` is readable, stop() wakes us, or `timeout` passes
    // (never, when negative).
    Wait waitReadable(int fd, std::chrono::milliseconds timeout = std::chrono::milliseconds(-1));
    // Waits for the client's next bytes. If they are slow to come after a
    // frame, frees the cutter's room and calls onQuiet, once. True when the
    // client is readable.
    bool waitForClient(int client, wire::FrameCutter& cutter, bool& quietPending);
    // Sleeps for `delay` unless stop() comes first.
    void pause(std::chrono::milliseconds delay);

    const std::string path_;
    std::ostream& out_;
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
