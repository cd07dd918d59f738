#include "app/services/ConnectivityService.h"

#include "utils/DebugPrint.h"

namespace zuv {

ConnectivityService::ConnectivityService(const platform::SystemRoots& roots, std::ostream& out)
    : reachability_(roots.proc, roots.sysfs), out_(out) {}

std::span<const ConnectivityService::Action> ConnectivityService::actions() {
    static constexpr Action kActions[] = {{"status", &ConnectivityService::handleStatus}};
    return kActions;
}

void ConnectivityService::handle(const ServicePayload& payload,
                                 const ServiceResponseSender& sendResponse) const {
    if (!runAction(*this, actions(), payload.action, payload, sendResponse)) {
        debugPrintTo(out_, "Unknown connectivity action:", payload.action);
    }
}

void ConnectivityService::handleStatus(const ServicePayload& payload,
                                       const ServiceResponseSender& sendResponse) const {
    const bool connected = reachability_.isReachable();
    ServiceResponseData data;
    data.isConnected = connected;
    data.connectionType = connected ? "wifi" : "none";
    data.isExpensive = false;
    data.isConstrained = false;
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

}  // namespace zuv
