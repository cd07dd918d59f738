#include "app/services/LaunchAtLoginRegistration.h"

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

constexpr const char* kRegisteredKey = "ZuvLaunchAtLoginRegistered";

}  // namespace

void registerLaunchAtLoginIfNeeded(bool requestedByBundle,
                                   platform::DefaultsStore& standardDefaults,
                                   const platform::AutostartEntry& entry, std::ostream& out) {
    if (!requestedByBundle) return;
    if (standardDefaults.value(kRegisteredKey) == nlohmann::json(true)) {
        debugPrintTo(out, "Launch at login already registered");
        return;
    }
    std::error_code error = entry.enable();
    // Only the remembered key keeps later starts from registering again.
    if (!error) error = standardDefaults.set(kRegisteredKey, true);
    if (error) {
        debugPrintTo(out, "Failed to register for launch at login: " + error.message());
        return;
    }
    debugPrintTo(out, "Registered for launch at login");
}

}  // namespace zuv
