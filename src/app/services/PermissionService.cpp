#include "app/services/PermissionService.h"

#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using platform::CaptureDeviceKind;
using platform::DeviceAccess;

constexpr const char* kAuthorized = "authorized";

std::string deviceStatus(DeviceAccess access) {
    switch (access) {
        case DeviceAccess::Granted:
            return kAuthorized;
        case DeviceAccess::Denied:
            return "denied";
        case DeviceAccess::NoDevice:
            return "notDetermined";
    }
    return "notDetermined";
}

}  // namespace

PermissionService::PermissionService(const platform::SystemRoots& roots, std::ostream& out)
    : devices_(roots.dev), notificationServer_(roots.sessionBus), out_(out) {}

void PermissionService::handle(const ServicePayload& payload,
                               const ServiceResponseSender& sendResponse) const {
    const auto permission = serviceParam<std::string>(payload, "permission");
    if (!permission) {
        sendError(payload.requestId, "Missing 'permission' parameter", sendResponse);
        return;
    }
    if (!runAction(*this, actions(), payload.action, *permission, payload.requestId,
                   sendResponse)) {
        debugPrintTo(out_, "Unknown permissions action:", payload.action);
    }
}

std::span<const PermissionService::Action> PermissionService::actions() {
    static constexpr Action kActions[] = {
        {"check", &PermissionService::handleCheck},
        {"request", &PermissionService::handleRequest},
    };
    return kActions;
}

std::optional<std::string> PermissionService::status(const std::string& permission) const {
    if (permission == "camera") return deviceStatus(devices_.access(CaptureDeviceKind::Camera));
    if (permission == "microphone") {
        return deviceStatus(devices_.access(CaptureDeviceKind::Microphone));
    }
    // Without a server nothing we post is shown: as good as switched off.
    if (permission == "notifications") {
        return notificationServer_.isServerRunning() ? kAuthorized : "denied";
    }
    return std::nullopt;
}

void PermissionService::handleCheck(const std::string& permission, const std::string& requestId,
                                    const ServiceResponseSender& sendResponse) const {
    if (const auto current = status(permission)) {
        sendStatusResponse(*current, requestId, sendResponse);
    } else {
        sendError(requestId, "Unknown permission: " + permission, sendResponse);
    }
}

void PermissionService::handleRequest(const std::string& permission, const std::string& requestId,
                                      const ServiceResponseSender& sendResponse) const {
    if (const auto current = status(permission)) {
        sendSuccessResponse(*current == kAuthorized, requestId, sendResponse);
    } else {
        sendError(requestId, "Unknown permission: " + permission, sendResponse);
    }
}

void PermissionService::sendStatusResponse(const std::string& status, const std::string& requestId,
                                           const ServiceResponseSender& sendResponse) {
    ServiceResponseData data;
    data.permissionStatus = status;
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

void PermissionService::sendSuccessResponse(bool success, const std::string& requestId,
                                            const ServiceResponseSender& sendResponse) {
    ServiceResponseData data;
    data.success = success;
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

void PermissionService::sendError(const std::string& requestId, std::string message,
                                  const ServiceResponseSender& sendResponse) {
    sendResponse(makeServiceResponse(kName, requestId, errorResponseData(std::move(message))));
}

}  // namespace zuv
