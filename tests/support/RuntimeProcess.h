#pragma once

// The real runtime binary run for one test: started with an argument vector
// and environment changes, its standard output and error collected as they
// come, its exit status awaited.
//
//   RuntimeProcess runtime(binary, {}, {{"ZUV_SOCKET", path}});
//   ASSERT_TRUE(runtime.waitForOutput("Socket server listening on " + path));

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace zuv::testing {

class RuntimeProcess {
  public:
    // `environment`: a value replaces the inherited variable, nullopt removes it.
    RuntimeProcess(const std::string& binary, const std::vector<std::string>& arguments,
                   const std::map<std::string, std::optional<std::string>>& environment) {
        int out[2];
        int err[2];
        if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
        std::vector<std::string> argv{binary};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<std::string> envp;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text(*entry);
            if (!environment.contains(text.substr(0, text.find('=')))) envp.push_back(text);
        }
        for (const auto& [name, value] : environment) {
            if (value) envp.push_back(name + "=" + *value);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        auto args = pointers(argv);
        auto env = pointers(envp);
        if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, args.data(), env.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(err[1]);
        reader_ = std::thread([this, outFd = out[0], errFd = err[0]] { collect(outFd, errFd); });
    }

    ~RuntimeProcess() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) reader_.join();
    }

    RuntimeProcess(const RuntimeProcess&) = delete;
    RuntimeProcess& operator=(const RuntimeProcess&) = delete;

    [[nodiscard]] int pid() const { return pid_; }

    bool waitForOutput(const std::string& needle,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout,
                                 [&] { return stdout_.find(needle) != std::string::npos; });
    }
    // True once `needle` has been printed at least `times` times.
    bool waitForOutputCount(const std::string& needle, std::size_t times,
                            std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return count(stdout_, needle) >= times; });
    }
    // How often `needle` has been printed so far.
    [[nodiscard]] std::size_t outputCount(const std::string& needle) const {
        const std::lock_guard lock(mutex_);
        return count(stdout_, needle);
    }

    bool waitForError(const std::string& needle,
                      std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout,
                                 [&] { return stderr_.find(needle) != std::string::npos; });
    }

    [[nodiscard]] std::string output() const {
        const std::lock_guard lock(mutex_);
        return stdout_;
    }
    [[nodiscard]] std::string errors() const {
        const std::lock_guard lock(mutex_);
        return stderr_;
    }

    // The exit code once the process has ended and its output is all in;
    // nothing when it is still running at the timeout (or ended by a signal).
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!status_) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                status_ = status;
                break;
            }
            if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (reader_.joinable()) reader_.join();
        if (!WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

    void signal(int number) const { ::kill(pid_, number); }

  private:
    static std::size_t count(const std::string& text, const std::string& needle) {
        std::size_t found = 0;
        for (auto at = text.find(needle); at != std::string::npos;
             at = text.find(needle, at + needle.size())) {
            ++found;
        }
        return found;
    }

    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& text : texts) out.push_back(text.data());
        out.push_back(nullptr);
        return out;
    }

    void collect(int outFd, int errFd) {
        pollfd watched[2] = {{outFd, POLLIN, 0}, {errFd, POLLIN, 0}};
        std::string* sinks[2] = {&stdout_, &stderr_};
        int open = 2;
        while (open > 0) {
            if (::poll(watched, 2, -1) < 0) break;
            for (int i = 0; i < 2; ++i) {
                if (watched[i].revents == 0) continue;
                char chunk[4096];
                const ssize_t got = ::read(watched[i].fd, chunk, sizeof chunk);
                if (got <= 0) {
                    ::close(watched[i].fd);
                    watched[i].fd = -1;
                    --open;
                    continue;
                }
                {
                    const std::lock_guard lock(mutex_);
                    sinks[i]->append(chunk, std::size_t(got));
                }
                changed_.notify_all();
            }
        }
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string stdout_;
    std::string stderr_;
    std::thread reader_;
};

}  // namespace zuv::testing
