#pragma once

// What the views ask of the program that hosts them and do not do themselves:
// opening a link's address, and keeping the ids of secure fields secret while
// they are shown. The program sets them once at start-up, before any view is
// shown; left unset, a link click opens nothing and a secure field tells no one.

#include <functional>
#include <string>

namespace zuv::kit {

struct HostServices {
    std::function<void(const std::string& address)> openLink;
    // Once a secure field shows under `nodeId`, and once it stops doing so.
    std::function<void(const std::string& nodeId)> secretShown;
    std::function<void(const std::string& nodeId)> secretGone;
};

void setHostServices(HostServices services);
[[nodiscard]] const HostServices& hostServices();

}  // namespace zuv::kit
