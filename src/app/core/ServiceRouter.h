#pragma once

// Routes "service" requests by service name (matched exactly) to the
// platform services. Services plug in here:
//
//   router.setHandler("battery", [](const auto& payload, const auto& sendResponse) {
//       BatteryService::handle(payload, sendResponse);
//   });
//
// A known name without a handler yet is reported as not available and gets
// no answer; an unknown name is only reported.

#include <array>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"
#include "utils/Logger.h"

namespace zuv {

using ServiceHandler = std::function<void(const ZuvMessage::ServicePayload& payload,
                                          const ServiceResponseSender& sendResponse)>;

class ServiceRouter {
  public:
    static constexpr std::array<std::string_view, 7> kServiceNames = {
        "battery", "connectivity", "screen", "keychain", "camera", "launchAtLogin", "permissions"};

    ServiceRouter() : ServiceRouter(std::cout, Logger::shared()) {}
    ServiceRouter(std::ostream& out, Logger& logger);

    // False, changing nothing, for a name outside kServiceNames. The
    // "connectivity" handler is only called for the action "status".
    bool setHandler(std::string_view service, ServiceHandler handler);

    void route(const ZuvMessage::ServicePayload& payload,
               const ServiceResponseSender& sendResponse) const;

  private:
    std::ostream* out_;
    Logger* logger_;
    std::map<std::string, ServiceHandler, std::less<>> handlers_;
};

}  // namespace zuv
