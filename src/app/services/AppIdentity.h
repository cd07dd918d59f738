#pragma once

// The application as its login item and its user defaults know it: read from
// the bundle's Contents/Info.plist, or the runtime's own values for a plain
// executable.

#include <optional>
#include <string>

#include "app/core/BundleLayout.h"
#include "platform/system/AutostartEntry.h"

namespace zuv {

struct AppIdentity {
    static constexpr std::string_view kRuntimeIdentifier = "dev.zuv.runtime";
    static constexpr std::string_view kRuntimeName = "zuv-runtime";

    std::optional<std::string> bundleIdentifier;  // absent when the bundle names none
    std::string name;
    std::string executablePath;
    bool launchAtLoginRequested = false;  // the bundle sets ZuvLaunchAtLogin to true

    static AppIdentity ofBundle(const BundleLayout& layout, std::string executablePath);

    // The bundle identifier, else the runtime's own.
    [[nodiscard]] std::string identifierOrDefault() const;

    // The autostart entry that starts this executable at login, named after the identifier.
    [[nodiscard]] platform::AutostartEntry autostartEntry(
        const std::filesystem::path& configHome) const;
};

}  // namespace zuv
