#pragma once

// A child program whose output lines are stamped with the monotonic clock as
// they arrive (the clock Python's time.monotonic() reads), so times printed
// by other processes and the lines of this one can be set side by side.
// Only lines holding one of the `kept` texts are stored.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace road {

inline double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Line {
    double time;
    std::string text;
};

class TimedChild {
  public:
    // `environment` entries ("NAME=value") replace inherited ones of the same name.
    TimedChild(std::vector<std::string> argv, std::vector<std::string> environment,
               std::vector<std::string> kept)
        : kept_(std::move(kept)) {
        int input[2], output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> env = environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view inherited(*entry);
            const auto name = inherited.substr(0, inherited.find('=') + 1);
            const bool replaced =
                std::any_of(environment.begin(), environment.end(),
                            [&](const std::string& e) { return e.starts_with(name); });
            if (!replaced) env.emplace_back(inherited);
        }
        std::vector<char*> cargv = pointers(argv), cenv = pointers(env);
        if (posix_spawn(&pid_, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        input_ = input[1];
        output_ = output[0];
        reader_ = std::thread([this] { collect(); });
    }

    ~TimedChild() {
        ::close(input_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        reader_.join();
        ::close(output_);
    }

    TimedChild(const TimedChild&) = delete;
    TimedChild& operator=(const TimedChild&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }

    void send(const std::string& line) {
        const std::string text = line + "\n";
        (void)!::write(input_, text.data(), text.size());
    }

    // How many lines are stored: a search from here sees only later ones.
    std::size_t mark() {
        const std::lock_guard lock(mutex_);
        return lines_.size();
    }

    // The first stored line from `from` on that `matches`, waiting up to `timeout`.
    std::optional<Line> waitFor(std::size_t from, const std::function<bool(const Line&)>& matches,
                                std::chrono::seconds timeout = std::chrono::seconds(60)) {
        std::unique_lock lock(mutex_);
        std::size_t at = from;
        const bool found = arrived_.wait_for(lock, timeout, [&] {
            for (; at < lines_.size(); ++at) {
                if (matches(lines_[at])) return true;
            }
            return ended_;
        });
        if (!found || at >= lines_.size()) return std::nullopt;
        return lines_[at];
    }

    std::optional<Line> waitFor(std::size_t from, const std::string& text,
                                std::chrono::seconds timeout = std::chrono::seconds(60)) {
        return waitFor(
            from, [&](const Line& line) { return line.text.find(text) != std::string::npos; },
            timeout);
    }

    // The time of the newest stored line, or none.
    std::optional<double> lastTime() {
        const std::lock_guard lock(mutex_);
        if (lines_.empty()) return std::nullopt;
        return lines_.back().time;
    }

  private:
    void collect() {
        std::string pending;
        char buffer[1 << 16];
        for (;;) {
            const ssize_t got = ::read(output_, buffer, sizeof buffer);
            if (got <= 0) break;
            const double stamp = now();
            pending.append(buffer, std::size_t(got));
            std::size_t start = 0;
            const std::lock_guard lock(mutex_);
            for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos;
                 start = end + 1) {
                const std::string_view text(pending.data() + start, end - start);
                for (const std::string& keep : kept_) {
                    if (text.find(keep) == std::string_view::npos) continue;
                    lines_.push_back({stamp, std::string(text)});
                    break;
                }
            }
            pending.erase(0, start);
            arrived_.notify_all();
        }
        const std::lock_guard lock(mutex_);
        ended_ = true;
        arrived_.notify_all();
    }

    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& text : texts) out.push_back(text.data());
        out.push_back(nullptr);
        return out;
    }

    const std::vector<std::string> kept_;
    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Line> lines_;
    bool ended_ = false;
    std::thread reader_;
};

}  // namespace road
