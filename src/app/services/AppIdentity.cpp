#include "app/services/AppIdentity.h"

#include <filesystem>

#include "platform/system/InfoPropertyList.h"

namespace zuv {

AppIdentity AppIdentity::ofBundle(const BundleLayout& layout, std::string executablePath) {
    AppIdentity identity;
    identity.executablePath = std::move(executablePath);
    const auto info = platform::InfoPropertyList::read(std::filesystem::path(layout.bundlePath) /
                                                       "Contents" / "Info.plist");
    if (!info) {
        identity.bundleIdentifier = std::string(kRuntimeIdentifier);
        identity.name = std::string(kRuntimeName);
        return identity;
    }
    identity.bundleIdentifier = info->text("CFBundleIdentifier");
    identity.name = info->text("CFBundleName").value_or(std::string(kRuntimeName));
    identity.launchAtLoginRequested = info->boolean("ZuvLaunchAtLogin") == true;
    return identity;
}

std::string AppIdentity::identifierOrDefault() const {
    return bundleIdentifier.value_or(std::string(kRuntimeIdentifier));
}

platform::AutostartEntry AppIdentity::autostartEntry(
    const std::filesystem::path& configHome) const {
    return platform::AutostartEntry(configHome, identifierOrDefault(), name, {executablePath});
}

}  // namespace zuv
