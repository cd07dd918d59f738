#include "platform/system/DefaultRouteReachability.h"

#include <net/if.h>
#include <net/route.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/system/AttributeFile.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

bool isUsableRoute(unsigned long flags) {
    return (flags & RTF_UP) && !(flags & RTF_REJECT);
}

unsigned long parseHex(const std::string& text) {
    try {
        return std::stoul(text, nullptr, 16);
    } catch (const std::exception&) {
        return 0;
    }
}

// Interfaces of the default routes in one table. `route` columns: Iface
// Destination Gateway Flags RefCnt Use Metric Mask …, after a header line.
std::vector<std::string> ipv4DefaultInterfaces(const fs::path& table) {
    std::vector<std::string> interfaces;
    std::ifstream in(table);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(columns >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >>
              mask)) {
            continue;
        }
        if (parseHex(destination) == 0 && parseHex(mask) == 0 && isUsableRoute(parseHex(flags))) {
            interfaces.push_back(iface);
        }
    }
    return interfaces;
}

// `ipv6_route` columns: destination, prefix length, source, source prefix
// length, next hop, metric, reference count, use, flags, interface.
std::vector<std::string> ipv6DefaultInterfaces(const fs::path& table) {
    std::vector<std::string> interfaces;
    std::ifstream in(table);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string destination, prefixLength, source, sourceLength, nextHop, metric, refCount, use,
            flags, iface;
        if (!(columns >> destination >> prefixLength >> source >> sourceLength >> nextHop >>
              metric >> refCount >> use >> flags >> iface)) {
            continue;
        }
        const bool isDefault =
            destination.find_first_not_of('0') == std::string::npos && parseHex(prefixLength) == 0;
        if (isDefault && isUsableRoute(parseHex(flags))) interfaces.push_back(iface);
    }
    return interfaces;
}

}  // namespace

DefaultRouteReachability::DefaultRouteReachability(fs::path procRoot, fs::path sysfsRoot)
    : procNet_(std::move(procRoot) / "net"),
      interfacesDir_(std::move(sysfsRoot) / "class" / "net") {}

bool DefaultRouteReachability::isReachable() const {
    for (const auto& interfaces : {ipv4DefaultInterfaces(procNet_ / "route"),
                                   ipv6DefaultInterfaces(procNet_ / "ipv6_route")}) {
        for (const auto& name : interfaces) {
            if (isInterfaceUp(name)) return true;
        }
    }
    return false;
}

bool DefaultRouteReachability::isInterfaceUp(const std::string& name) const {
    const fs::path dir = interfacesDir_ / name;
    // The flags file holds them in hex ("0x1003").
    const auto flagsText = readAttribute(dir / "flags");
    if (!flagsText) return false;
    const unsigned long flags = parseHex(*flagsText);
    if (!(flags & IFF_UP) || (flags & IFF_LOOPBACK)) return false;
    return readIntegerAttribute(dir / "carrier") == 1;
}

}  // namespace zuv::platform
