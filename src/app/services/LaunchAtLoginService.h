#pragma once

// The "launchAtLogin" service: reports and changes whether the application
// starts when the user logs in (its XDG autostart entry). Synchronous; its
// steps are logged at info level, failures at error level. Never touches the
// start-up registration's user-defaults key.

#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/system/AutostartEntry.h"
#include "utils/Logger.h"

namespace zuv {

class LaunchAtLoginService {
  public:
    static constexpr std::string_view kName = "launchAtLogin";

    // `bundleIdentifier` is only logged. Diagnostics (unknown actions) go to `out`.
    LaunchAtLoginService(platform::AutostartEntry entry,
                         std::optional<std::string> bundleIdentifier,
                         Logger& logger = Logger::shared(), std::ostream& out = std::cout);

    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;

    // Registers (true) or unregisters (false); true on success.
    bool setEnabled(bool enabled) const;

  private:
    using Action = ConstServiceAction<LaunchAtLoginService>;
    static std::span<const Action> actions();

    void handleStatus(const ServicePayload& payload,
                      const ServiceResponseSender& sendResponse) const;
    void handleSet(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;
    [[nodiscard]] bool isEnabled() const;

    platform::AutostartEntry entry_;
    std::optional<std::string> bundleIdentifier_;
    Logger& logger_;
    std::ostream& out_;
};

}  // namespace zuv
