#include "app/core/ServiceRouter.h"

#include <algorithm>

#include "app/core/Unavailable.h"
#include "utils/DebugPrint.h"

namespace zuv {

ServiceRouter::ServiceRouter(std::ostream& out, Logger& logger) : out_(&out), logger_(&logger) {}

bool ServiceRouter::setHandler(std::string_view service, ServiceHandler handler) {
    if (std::find(kServiceNames.begin(), kServiceNames.end(), service) == kServiceNames.end()) {
        return false;
    }
    handlers_.insert_or_assign(std::string(service), std::move(handler));
    return true;
}

void ServiceRouter::route(const ZuvMessage::ServicePayload& payload,
                          const ServiceResponseSender& sendResponse) const {
    const std::string& service = payload.service;
    if (std::find(kServiceNames.begin(), kServiceNames.end(), service) == kServiceNames.end()) {
        debugPrintTo(*out_, "Unknown service:", service);
        return;
    }
    if (service == "connectivity" && payload.action != "status") {
        debugPrintTo(*out_, "Unknown connectivity action:", payload.action);
        return;
    }
    if (service == "launchAtLogin") {
        logger_->info("Routing to LaunchAtLoginService: " + payload.action);
    }
    const auto handler = handlers_.find(service);
    if (handler == handlers_.end()) {
        reportUnavailable(*out_, "service " + service);
        return;
    }
    handler->second(payload, sendResponse);
}

}  // namespace zuv
