#pragma once

// The interpreter child of app-bundle mode: started with posix_spawn (an
// argument vector, never a shell), its standard output and error relayed
// line by line, its end reported once with its status.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace zuv {

struct ChildLaunch {
    std::string executable;
    std::vector<std::string> arguments;  // after the program name
    std::string workingDirectory;
    // Set over the inherited environment in this order, each replacing an
    // inherited value of the same name.
    std::vector<std::pair<std::string, std::string>> environment;
};

// Names the streams in relayed lines.
inline constexpr std::string_view kStdoutPrefix = "[Python] ";
inline constexpr std::string_view kStderrPrefix = "[Python ERR] ";

class InterpreterChild {
  public:
    // One relayed line: the stream's prefix and one non-empty line of output.
    using LineSink = std::function<void(const std::string& line)>;
    // The exit code, or the number of the signal that ended the child.
    using ExitHandler = std::function<void(int status)>;

    struct LaunchFailure {
        std::string description;
    };

    // Both callbacks run on the child's supervising thread; every line the
    // child wrote is relayed before `onExit` is called.
    static std::variant<std::unique_ptr<InterpreterChild>, LaunchFailure> launch(
        const ChildLaunch& launch, LineSink relay, ExitHandler onExit);

    // Stops relaying and watching; a child still running is left running.
    ~InterpreterChild();

    InterpreterChild(const InterpreterChild&) = delete;
    InterpreterChild& operator=(const InterpreterChild&) = delete;

    [[nodiscard]] bool isRunning() const;
    // Asks the child to end (SIGTERM) without waiting; nothing once it has ended.
    void terminate();
    [[nodiscard]] int pid() const { return pid_; }

  private:
    InterpreterChild(int pid, int pidFd, int stdoutFd, int stderrFd, LineSink relay,
                     ExitHandler onExit);
    enum class ReadResult { data, nothingYet, ended };

    void supervise();
    // Relays one batch read from `fd`.
    ReadResult relayBatch(int fd, std::string_view prefix);

    const int pid_;
    const int pidFd_;
    const int stdoutFd_;
    const int stderrFd_;
    const int wakeFd_;
    LineSink relay_;
    ExitHandler onExit_;
    std::atomic<bool> running_ = true;
    std::thread supervisor_;
};

// Splits one batch of child output into lines to relay: dropped whole when it
// is not valid UTF-8; empty lines dropped.
std::vector<std::string> relayedLines(std::string_view batch, std::string_view prefix);

}  // namespace zuv
