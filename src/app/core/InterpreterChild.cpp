#include "app/core/InterpreterChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
// glibc 2.36 declares these without C linkage.
extern "C" {
#include <sys/pidfd.h>
}
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "protocol/codec/Utf8.h"

extern char** environ;

namespace zuv {
namespace {

constexpr std::size_t kBatchSize = 65536;

std::vector<std::string> environmentWith(
    const std::vector<std::pair<std::string, std::string>>& overrides) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&](const auto& o) { return o.first == name; });
        if (!replaced) entries.emplace_back(text);
    }
    for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
    return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void closeBoth(int (&fds)[2]) {
    ::close(fds[0]);
    ::close(fds[1]);
}

// The exit code, or the signal that ended the process.
int terminationStatus(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return WTERMSIG(waitStatus);
    return waitStatus;
}

}  // namespace

std::vector<std::string> relayedLines(std::string_view batch, std::string_view prefix) {
    std::vector<std::string> lines;
    if (!wire::isValidUtf8(batch)) return lines;
    while (!batch.empty()) {
        const std::size_t end = std::min(batch.find('\n'), batch.size());
        if (end > 0) lines.push_back(std::string(prefix).append(batch.substr(0, end)));
        batch.remove_prefix(std::min(end + 1, batch.size()));
    }
    return lines;
}

std::variant<std::unique_ptr<InterpreterChild>, InterpreterChild::LaunchFailure>
InterpreterChild::launch(const ChildLaunch& launch, LineSink relay, ExitHandler onExit) {
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0) return LaunchFailure{std::strerror(errno)};
    if (::pipe2(err, O_CLOEXEC) != 0) {
        const int error = errno;
        closeBoth(out);
        return LaunchFailure{std::strerror(error)};
    }

    std::vector<std::string> argumentTexts{launch.executable};
    argumentTexts.insert(argumentTexts.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> environmentTexts = environmentWith(launch.environment);
    const std::vector<char*> argv = pointersTo(argumentTexts);
    const std::vector<char*> envp = pointersTo(environmentTexts);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    ::posix_spawn_file_actions_addchdir_np(&actions, launch.workingDirectory.c_str());
    pid_t pid = -1;
    const int spawnError =
        ::posix_spawn(&pid, launch.executable.c_str(), &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawnError != 0) {
        ::close(out[0]);
        ::close(err[0]);
        return LaunchFailure{std::strerror(spawnError)};
    }

    const int pidFd = ::pidfd_open(pid, 0);
    if (pidFd < 0) {
        const int error = errno;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(out[0]);
        ::close(err[0]);
        return LaunchFailure{std::strerror(error)};
    }
    // Draining after the exit must not block on a pipe a grandchild still holds.
    ::fcntl(out[0], F_SETFL, O_NONBLOCK);
    ::fcntl(err[0], F_SETFL, O_NONBLOCK);
    return std::unique_ptr<InterpreterChild>(
        new InterpreterChild(pid, pidFd, out[0], err[0], std::move(relay), std::move(onExit)));
}

InterpreterChild::InterpreterChild(int pid, int pidFd, int stdoutFd, int stderrFd, LineSink relay,
                                   ExitHandler onExit)
    : pid_(pid),
      pidFd_(pidFd),
      stdoutFd_(stdoutFd),
      stderrFd_(stderrFd),
      wakeFd_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      relay_(std::move(relay)),
      onExit_(std::move(onExit)),
      supervisor_([this] { supervise(); }) {}

InterpreterChild::~InterpreterChild() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto ignored = ::write(wakeFd_, &one, sizeof one);
    if (supervisor_.get_id() == std::this_thread::get_id()) {
        supervisor_.detach();
    } else {
        supervisor_.join();
    }
    for (const int fd : {pidFd_, stdoutFd_, stderrFd_, wakeFd_}) ::close(fd);
}

bool InterpreterChild::isRunning() const {
    return running_.load();
}

void InterpreterChild::terminate() {
    // Through the pidfd: a reaped child's number may already name another process.
    if (running_) ::pidfd_send_signal(pidFd_, SIGTERM, nullptr, 0);
}

void InterpreterChild::supervise() {
    pollfd watched[4] = {
        {stdoutFd_, POLLIN, 0}, {stderrFd_, POLLIN, 0}, {pidFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    const std::string_view prefixes[2] = {kStdoutPrefix, kStderrPrefix};
    for (;;) {
        if (::poll(watched, 4, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[3].revents != 0) return;
        for (int stream = 0; stream < 2; ++stream) {
            if (watched[stream].revents == 0) continue;
            if (relayBatch(watched[stream].fd, prefixes[stream]) == ReadResult::ended) {
                watched[stream].fd = -1;
            }
        }
        if (watched[2].revents == 0) continue;
        // Gone: relay what it wrote last, then report the end.
        for (int stream = 0; stream < 2; ++stream) {
            while (watched[stream].fd >= 0 &&
                   relayBatch(watched[stream].fd, prefixes[stream]) == ReadResult::data) {
            }
        }
        int waitStatus = 0;
        ::waitpid(pid_, &waitStatus, 0);
        running_ = false;
        onExit_(terminationStatus(waitStatus));
        return;
    }
}

InterpreterChild::ReadResult InterpreterChild::relayBatch(int fd, std::string_view prefix) {
    char batch[kBatchSize];
    ssize_t count;
    do {
        count = ::read(fd, batch, sizeof batch);
    } while (count < 0 && errno == EINTR);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return ReadResult::nothingYet;
    if (count <= 0) return ReadResult::ended;
    for (const auto& line : relayedLines(std::string_view(batch, std::size_t(count)), prefix)) {
        relay_(line);
    }
    return ReadResult::data;
}

}  // namespace zuv
