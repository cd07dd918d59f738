#include "app/core/BundleLayout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace zuv {
namespace {

constexpr std::string_view kBundleExecutableFolder = "/Contents/MacOS";

}  // namespace

BundleLayout BundleLayout::forExecutable(std::string_view executablePath) {
    std::string_view folder = executablePath.substr(0, executablePath.rfind('/'));
    if (folder.ends_with(kBundleExecutableFolder)) {
        folder.remove_suffix(kBundleExecutableFolder.size());
    }
    return BundleLayout{std::string(folder)};
}

std::string BundleLayout::interpreterHome() const {
    return bundlePath + "/Contents/Resources/python";
}
std::string BundleLayout::interpreter() const {
    return interpreterHome() + "/bin/python3";
}
std::string BundleLayout::appDirectory() const {
    return bundlePath + "/Contents/Resources/app";
}
std::string BundleLayout::vendorDirectory() const {
    return appDirectory() + "/vendor";
}
std::string BundleLayout::compiledScript() const {
    return appDirectory() + "/main.pyc";
}
std::string BundleLayout::sourceScript() const {
    return appDirectory() + "/main.py";
}

std::string BundleLayout::script() const {
    return pathExists(compiledScript()) ? compiledScript() : sourceScript();
}

bool BundleLayout::isBundledApp() const {
    return pathExists(interpreter());
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string currentExecutablePath() {
    std::error_code error;
    return std::filesystem::canonical("/proc/self/exe", error).string();
}

std::string perProcessSocketPath() {
    return "/tmp/zuv-" + std::to_string(::getpid()) + ".sock";
}

std::string developmentSocketPath(const char* zuvSocket) {
    return zuvSocket != nullptr ? std::string(zuvSocket) : perProcessSocketPath();
}

std::vector<std::pair<std::string, std::string>> interpreterEnvironment(
    const BundleLayout& layout, const std::string& socketPath) {
    return {{"ZUV_SOCKET", socketPath},       {"PYTHONPATH", layout.vendorDirectory()},
            {"PYTHONDONTWRITEBYTECODE", "1"}, {"PYTHONHOME", layout.interpreterHome()},
            {"LC_ALL", "en_US.UTF-8"},        {"LANG", "en_US.UTF-8"}};
}

}  // namespace zuv
