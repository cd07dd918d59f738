#pragma once

// Whether the network can be reached now: some default route (IPv4 or IPv6)
// goes out through an interface that is up and has a carrier. Reads the
// routing tables under <proc>/net and the interface state under
// <sysfs>/class/net.

#include <filesystem>
#include <string>

namespace zuv::platform {

class DefaultRouteReachability {
  public:
    DefaultRouteReachability(std::filesystem::path procRoot, std::filesystem::path sysfsRoot);

    [[nodiscard]] bool isReachable() const;

  private:
    [[nodiscard]] bool isInterfaceUp(const std::string& name) const;

    std::filesystem::path procNet_;
    std::filesystem::path interfacesDir_;
};

}  // namespace zuv::platform
