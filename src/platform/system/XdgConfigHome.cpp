#include "platform/system/XdgConfigHome.h"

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

}  // namespace

std::filesystem::path xdgConfigHome() {
    // Relative values are invalid and must be ignored.
    if (const char* configured = std::getenv("XDG_CONFIG_HOME")) {
        const std::filesystem::path path(configured);
        if (path.is_absolute()) return path;
    }
    return homeDirectory() / ".config";
}

}  // namespace zuv::platform
