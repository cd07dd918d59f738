#include "app/core/ServiceRouter.h"

#include "utils/DebugPrint.h"

namespace zuv {

ServiceRouter::ServiceRouter(std::ostream& out) : out_(&out) {}

bool ServiceRouter::setHandler(std::string_view service, ServiceHandler handler) {
    return handlers_.emplace(std::string(service), std::move(handler)).second;
}

void ServiceRouter::route(const ZuvMessage::ServicePayload& payload,
                          const ServiceResponseSender& sendResponse) const {
    const auto handler = handlers_.find(payload.service);
    if (handler == handlers_.end()) {
        debugPrintTo(*out_, "Unknown service:", payload.service);
        return;
    }
    handler->second(payload, sendResponse);
}

}  // namespace zuv
