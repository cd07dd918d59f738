#pragma once

// The "permissions" service: the state of the camera, microphone and
// notification permissions. Linux has no consent prompt for them: a device
// node we may open is a granted permission, a running notification server
// lets notifications through. So "request" answers at once with what "check"
// would call authorized.

#include <iostream>
#include <optional>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/system/CaptureDeviceAccess.h"
#include "platform/system/NotificationServerProbe.h"
#include "platform/system/SystemRoots.h"

namespace zuv {

class PermissionService {
  public:
    static constexpr std::string_view kName = "permissions";

    // Diagnostics (unknown actions) go to `out`.
    explicit PermissionService(const platform::SystemRoots& roots, std::ostream& out = std::cout);

    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;
    void handleCheck(const std::string& permission, const std::string& requestId,
                     const ServiceResponseSender& sendResponse) const;
    void handleRequest(const std::string& permission, const std::string& requestId,
                       const ServiceResponseSender& sendResponse) const;

    static void sendStatusResponse(const std::string& status, const std::string& requestId,
                                   const ServiceResponseSender& sendResponse);
    static void sendSuccessResponse(bool success, const std::string& requestId,
                                    const ServiceResponseSender& sendResponse);

  private:
    using Action = ActionEntry<void (PermissionService::*)(
        const std::string& permission, const std::string& requestId,
        const ServiceResponseSender& sendResponse) const>;
    static std::span<const Action> actions();

    // "authorized", "denied" or "notDetermined"; nothing for an unknown permission.
    [[nodiscard]] std::optional<std::string> status(const std::string& permission) const;
    static void sendError(const std::string& requestId, std::string message,
                          const ServiceResponseSender& sendResponse);

    platform::CaptureDeviceAccess devices_;
    platform::NotificationServerProbe notificationServer_;
    std::ostream& out_;
};

}  // namespace zuv
