#pragma once

// The "connectivity" service: whether the network can be reached now. Its
// one action, "status", is the only one the router hands over.

#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/system/DefaultRouteReachability.h"
#include "platform/system/SystemRoots.h"

namespace zuv {

class ConnectivityService {
  public:
    static constexpr std::string_view kName = "connectivity";

    explicit ConnectivityService(const platform::SystemRoots& roots);

    // isConnected, type ("wifi" for any working network, else "none"),
    // isExpensive and isConstrained (both false). Synchronous.
    void handleStatus(const std::string& requestId,
                      const ServiceResponseSender& sendResponse) const;

  private:
    platform::DefaultRouteReachability reachability_;
};

}  // namespace zuv
