#pragma once

// The "connectivity" service: whether the network can be reached now. Its
// one action is "status"; any other is only reported.

#include <iostream>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/system/DefaultRouteReachability.h"
#include "platform/system/SystemRoots.h"

namespace zuv {

class ConnectivityService {
  public:
    static constexpr std::string_view kName = "connectivity";

    // Diagnostics (unknown actions) go to `out`.
    explicit ConnectivityService(const platform::SystemRoots& roots, std::ostream& out = std::cout);

    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse) const;

  private:
    using Action = ConstServiceAction<ConnectivityService>;
    static std::span<const Action> actions();

    // isConnected, type ("wifi" for any working network, else "none"),
    // isExpensive and isConstrained (both false). Synchronous.
    void handleStatus(const ServicePayload& payload,
                      const ServiceResponseSender& sendResponse) const;

    platform::DefaultRouteReachability reachability_;
    std::ostream& out_;
};

}  // namespace zuv
