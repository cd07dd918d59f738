#pragma once

// Runs a program to its end with an argument vector (no shell) and returns
// its exit status and what it wrote to standard output and error.
//
//   const auto result = runProgram({"desktop-file-validate", file});
//   EXPECT_EQ(result.exitStatus, 0) << result.output;

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace zuv::testing {

struct ProgramResult {
    int exitStatus = -1;  // -1: could not start, or ended by a signal
    std::string output;
};

inline ProgramResult runProgram(std::vector<std::string> argv) {
    int channel[2];
    ProgramResult result;
    if (::pipe2(channel, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    std::vector<char*> cargv;
    for (auto& arg : argv) cargv.push_back(arg.data());
    cargv.push_back(nullptr);
    pid_t pid = 0;
    const bool started =
        posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.output.append(buffer, std::size_t(n));
    }
    ::close(channel[0]);
    if (!started) return result;
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}

}  // namespace zuv::testing
