#pragma once

// Routes "service" requests by service name (matched exactly) to the
// services registered with it; each service matches its own actions.
//
//   router.setHandler(BatteryService::kName, [battery](const auto& payload, const auto& send) {
//       battery->handle(payload, send);
//   });
//
// A name nothing was registered under is only reported.

#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "app/core/Senders.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

using ServiceHandler = std::function<void(const ZuvMessage::ServicePayload& payload,
                                          const ServiceResponseSender& sendResponse)>;

class ServiceRouter {
  public:
    // Diagnostics (unknown services) go to `out`.
    explicit ServiceRouter(std::ostream& out = std::cout);

    // False, changing nothing, for a name already registered.
    bool setHandler(std::string_view service, ServiceHandler handler);

    void route(const ZuvMessage::ServicePayload& payload,
               const ServiceResponseSender& sendResponse) const;

  private:
    std::ostream* out_;
    std::map<std::string, ServiceHandler, std::less<>> handlers_;
};

}  // namespace zuv
