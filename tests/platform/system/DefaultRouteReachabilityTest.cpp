#include "platform/system/DefaultRouteReachability.h"

#include <gtest/gtest.h>

#include "support/EmptyNetworkNamespace.h"
#include "support/ScratchDir.h"

namespace zuv::platform {
namespace {

using testing::ScratchDir;

constexpr const char* kRouteHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

struct Interface {
    std::string name;
    std::string flags;    // hex, as /sys/class/net/<if>/flags writes them
    std::string carrier;  // "" for none
};

struct ReachabilityCase {
    std::string description;
    std::string ipv4Routes;  // lines after the header
    std::string ipv6Routes;
    std::vector<Interface> interfaces;
    bool reachable;
};

void PrintTo(const ReachabilityCase& c, std::ostream* out) {
    *out << c.description;
}

const Interface kEthernetUp{"eth0", "0x1003", "1"};
const std::string kIpv4Default = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
const std::string kIpv6RejectOnLoopback =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n";

std::string ipv6Default(const std::string& iface) {
    return "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
           "fd000000000000000000000000000001 00000400 00000002 00000000 00000003 " +
           iface + "\n";
}

class DefaultRouteReachabilityTest : public ::testing::TestWithParam<ReachabilityCase> {};

TEST_P(DefaultRouteReachabilityTest, NeedsADefaultRouteThroughAnUpInterface) {
    const auto& c = GetParam();
    ScratchDir proc;
    ScratchDir sysfs;
    proc.write("net/route", kRouteHeader + c.ipv4Routes);
    proc.write("net/ipv6_route", c.ipv6Routes);
    for (const auto& iface : c.interfaces) {
        sysfs.write("class/net/" + iface.name + "/flags", iface.flags + "\n");
        if (!iface.carrier.empty()) {
            sysfs.write("class/net/" + iface.name + "/carrier", iface.carrier + "\n");
        }
    }
    EXPECT_EQ(DefaultRouteReachability(proc.path(), sysfs.path()).isReachable(), c.reachable)
        << c.description;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, DefaultRouteReachabilityTest,
    ::testing::Values(
        ReachabilityCase{"IPv4 default on wired ethernet", kIpv4Default, "", {kEthernetUp}, true},
        ReachabilityCase{
            "IPv6 default only", "", ipv6Default("wlan0"), {{"wlan0", "0x1003", "1"}}, true},
        ReachabilityCase{
            "interface administratively down", kIpv4Default, "", {{"eth0", "0x1002", ""}}, false},
        ReachabilityCase{"cable out", kIpv4Default, "", {{"eth0", "0x1003", "0"}}, false},
        ReachabilityCase{"unreachable default route",
                         "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n",
                         "",
                         {kEthernetUp},
                         false},
        ReachabilityCase{"only the local subnet",
                         "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n",
                         "",
                         {kEthernetUp},
                         false},
        ReachabilityCase{
            "loopback reject route", "", kIpv6RejectOnLoopback, {{"lo", "0x9", "1"}}, false},
        ReachabilityCase{
            "default through loopback", "", ipv6Default("lo"), {{"lo", "0x9", "1"}}, false},
        ReachabilityCase{"empty routing tables", "", "", {}, false}));

TEST(DefaultRouteReachabilityNamespaceTest, NamespaceWithOnlyLoopbackIsUnreachable) {
    const auto answer = testing::runInEmptyNetworkNamespace([] {
        return std::string(DefaultRouteReachability("/proc", "/sys").isReachable() ? "up" : "down");
    });
    if (!answer) GTEST_SKIP() << "network namespaces are not permitted here";
    EXPECT_EQ(*answer, "down");
}

}  // namespace
}  // namespace zuv::platform
