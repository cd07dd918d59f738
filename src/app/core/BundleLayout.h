#pragma once

// Where an application bundle keeps its interpreter and script, and the
// socket paths of the two start modes.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuv {

struct BundleLayout {
    std::string bundlePath;

    // The bundle of an executable given by its real path: two folders up when
    // it sits in ".../Contents/MacOS", else its own folder.
    static BundleLayout forExecutable(std::string_view executablePath);

    [[nodiscard]] std::string interpreterHome() const;
    [[nodiscard]] std::string interpreter() const;
    [[nodiscard]] std::string appDirectory() const;
    [[nodiscard]] std::string vendorDirectory() const;
    [[nodiscard]] std::string compiledScript() const;
    [[nodiscard]] std::string sourceScript() const;
    // The compiled script when one exists, else the source script.
    [[nodiscard]] std::string script() const;
    // App-bundle mode: the bundle carries its own interpreter.
    [[nodiscard]] bool isBundledApp() const;
};

// True when something exists at `path` (following links).
bool pathExists(const std::string& path);

// The running executable's real path.
std::string currentExecutablePath();

// "/tmp/zuv-<pid>.sock".
std::string perProcessSocketPath();

// Development mode: ZUV_SOCKET when it is set at all (even empty), else the
// per-process path.
std::string developmentSocketPath(const char* zuvSocket);

// The six variables set over the inherited environment for the interpreter, in order.
std::vector<std::pair<std::string, std::string>> interpreterEnvironment(
    const BundleLayout& layout, const std::string& socketPath);

}  // namespace zuv
