#include "app/services/ConnectivityService.h"

namespace zuv {

ConnectivityService::ConnectivityService(const platform::SystemRoots& roots)
    : reachability_(roots.proc, roots.sysfs) {}

void ConnectivityService::handleStatus(const std::string& requestId,
                                       const ServiceResponseSender& sendResponse) const {
    const bool connected = reachability_.isReachable();
    ServiceResponseData data;
    data.isConnected = connected;
    data.connectionType = connected ? "wifi" : "none";
    data.isExpensive = false;
    data.isConstrained = false;
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

}  // namespace zuv
