#pragma once

// A helper program run for the length of a test (a private bus, a mock
// service, a keyring daemon): started with an argument vector, no shell;
// ended with SIGTERM and reaped when the object goes.
//
//   SpawnedProcess bus({"dbus-daemon", "--config-file=" + conf, "--print-address=1"},
//                      {}, SpawnedProcess::Output::Captured);
//   const std::string address = bus.readLine();

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace zuv::testing {

class SpawnedProcess {
  public:
    enum class Output { Discarded, Captured };

    // `environment` entries ("NAME=value") replace inherited ones of the same
    // name. `input` is written to the child's standard input, which is then closed.
    SpawnedProcess(std::vector<std::string> argv, std::vector<std::string> environment = {},
                   Output output = Output::Discarded, const std::string& input = "") {
        int inputPipe[2] = {-1, -1};
        int outputPipe[2] = {-1, -1};
        if (::pipe2(inputPipe, O_CLOEXEC) != 0) return;
        if (output == Output::Captured && ::pipe2(outputPipe, O_CLOEXEC) != 0) return;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, inputPipe[0], STDIN_FILENO);
        if (output == Output::Captured) {
            posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        }
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

        std::vector<std::string> env = mergedEnvironment(environment);
        std::vector<char*> cargv = pointers(argv);
        std::vector<char*> cenv = pointers(env);
        if (posix_spawnp(&pid_, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);

        ::close(inputPipe[0]);
        if (!input.empty()) (void)!::write(inputPipe[1], input.data(), input.size());
        ::close(inputPipe[1]);
        if (output == Output::Captured) {
            ::close(outputPipe[1]);
            outputFd_ = outputPipe[0];
        }
    }

    ~SpawnedProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (outputFd_ >= 0) ::close(outputFd_);
    }

    SpawnedProcess(const SpawnedProcess&) = delete;
    SpawnedProcess& operator=(const SpawnedProcess&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    [[nodiscard]] pid_t pid() const { return pid_; }

    // One line of captured output without its newline; empty at the end.
    std::string readLine() {
        std::string line;
        char c = 0;
        while (outputFd_ >= 0 && ::read(outputFd_, &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }

  private:
    static std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry) {
            const std::string current(*entry);
            const std::string name = current.substr(0, current.find('='));
            bool replaced = false;
            for (const auto& override : overrides) {
                if (override.substr(0, override.find('=')) == name) replaced = true;
            }
            if (!replaced) env.push_back(current);
        }
        env.insert(env.end(), overrides.begin(), overrides.end());
        return env;
    }

    static std::vector<char*> pointers(std::vector<std::string>& texts) {
        std::vector<char*> out;
        for (auto& text : texts) out.push_back(text.data());
        out.push_back(nullptr);
        return out;
    }

    pid_t pid_ = -1;
    int outputFd_ = -1;
};

}  // namespace zuv::testing
