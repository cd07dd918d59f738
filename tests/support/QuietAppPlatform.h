#pragma once

// The platform an in-process runtime of the tests runs on: its own main
// queue, socket and output, and nothing that ends or alerts the test program.

#include <filesystem>
#include <ostream>
#include <string>

#include "app/core/AppDelegate.h"

namespace zuv::testing {

inline AppPlatform quietAppPlatform(platform::MainQueue& mainQueue,
                                    const std::filesystem::path& scratch,
                                    const std::string& socketPath, std::ostream& out,
                                    Logger& logger) {
    return AppPlatform{
        .mainQueue = mainQueue,
        .terminate = [] {},
        .runCriticalAlert = [](const CriticalAlert&) {},
        .executablePath = (scratch / "bin" / "zuv-runtime").string(),
        .socketSetting = socketPath,
        .clearLog = [] {},
        .out = out,
        .logger = logger,
    };
}

}  // namespace zuv::testing
