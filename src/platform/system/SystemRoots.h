#pragma once

// Where the system backends look: the file trees and buses of this machine,
// or temporary trees and private buses in tests.

#include <filesystem>

#include <QDBusConnection>

namespace zuv::platform {

struct SystemRoots {
    std::filesystem::path sysfs;
    std::filesystem::path proc;
    std::filesystem::path dev;
    QDBusConnection systemBus;
    QDBusConnection sessionBus;

    // /sys, /proc, /dev and the standard system and session buses. Make it
    // after the application object, which the buses' thread needs.
    static SystemRoots ofThisMachine();
};

}  // namespace zuv::platform
