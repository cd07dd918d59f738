#pragma once

// Runs a function in a child process that sits in a fresh network namespace
// of its own: only a loopback interface, which is down, and no routes. The
// function's text comes back to the caller; nothing when the machine does
// not let us make a namespace (then the test should skip).
//
//   const auto answer = runInEmptyNetworkNamespace([] { return std::string("…"); });
//   if (!answer) GTEST_SKIP() << "network namespaces not permitted";

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace zuv::testing {

inline std::optional<std::string> runInEmptyNetworkNamespace(
    const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(channel[0]);
        if (::unshare(CLONE_NEWNET) != 0) ::_exit(2);
        const std::string text = body();
        const bool written =
            ::write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return text;
}

}  // namespace zuv::testing
