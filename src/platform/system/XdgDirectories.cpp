#include "platform/system/XdgDirectories.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace zuv::platform {
namespace {

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/";
}

// Relative values are invalid and must be ignored.
std::filesystem::path baseDirectory(const char* variable, const std::filesystem::path& underHome) {
    if (const char* configured = std::getenv(variable)) {
        const std::filesystem::path path(configured);
        if (path.is_absolute()) return path;
    }
    return homeDirectory() / underHome;
}

}  // namespace

std::filesystem::path xdgConfigHome() {
    return baseDirectory("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path xdgStateHome() {
    return baseDirectory("XDG_STATE_HOME", ".local/state");
}

}  // namespace zuv::platform
