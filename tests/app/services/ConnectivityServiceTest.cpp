#include "app/services/ConnectivityService.h"

#include <gtest/gtest.h>

#include "ServiceRoots.h"
#include "protocol/codec/Wire.h"
#include "support/EmptyNetworkNamespace.h"
#include "support/ServiceAnswers.h"

namespace zuv {
namespace {

using testing::AnswerRecorder;
using testing::FakeMachine;
using Keys = std::set<std::string>;

const Keys kStatusKeys{"isConnected", "type", "isExpensive", "isConstrained"};

void connectWiredNetwork(const FakeMachine& machine) {
    machine.proc.write(
        "net/route",
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
        "enp3s0\t00000000\t0100A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n");
    machine.sysfs.write("class/net/enp3s0/flags", "0x1003\n");
    machine.sysfs.write("class/net/enp3s0/carrier", "1\n");
}

TEST(ConnectivityServiceTest, AnyWorkingNetworkAnswersConnectedAsWifi) {
    FakeMachine machine;
    connectWiredNetwork(machine);
    const ConnectivityService service(machine.roots());
    AnswerRecorder recorder;
    service.handle(testing::serviceRequest("connectivity", "status", "net-1"), recorder.sender());

    const auto answer = recorder.single();
    EXPECT_EQ(answer.keys(), testing::kEnvelopeKeys);
    EXPECT_EQ(answer.map["type"], "serviceResponse") << "the envelope keeps its own type";
    EXPECT_EQ(answer.map["service"], "connectivity");
    EXPECT_EQ(answer.map["requestId"], "net-1");
    EXPECT_EQ(answer.dataKeys(), kStatusKeys) << "never connectionType, ssid or interfaceName";
    EXPECT_EQ(answer.data("isConnected"), true);
    EXPECT_EQ(answer.data("type"), "wifi");
    EXPECT_EQ(answer.data("isExpensive"), false);
    EXPECT_EQ(answer.data("isConstrained"), false);
}

TEST(ConnectivityServiceTest, NoRouteAnswersNone) {
    FakeMachine machine;
    const ConnectivityService service(machine.roots());
    AnswerRecorder recorder;
    service.handle(testing::serviceRequest("connectivity", "status", ""), recorder.sender());

    const auto answer = recorder.single();
    EXPECT_EQ(answer.dataKeys(), kStatusKeys);
    EXPECT_EQ(answer.data("isConnected"), false);
    EXPECT_EQ(answer.data("type"), "none");
    EXPECT_EQ(answer.map["requestId"], "");
}

TEST(ConnectivityServiceTest, NamespaceWithOnlyLoopbackIsNotConnected) {
    // The real /proc and /sys, seen from a namespace with only a loopback interface.
    const platform::SystemRoots roots{"/sys", "/proc", "/dev", testing::noBus(), testing::noBus()};
    const auto body = testing::runInEmptyNetworkNamespace([&roots] {
        ZuvServiceResponse sent;
        ConnectivityService(roots).handle(
            testing::serviceRequest("connectivity", "status", "ns"),
            [&sent](const ZuvServiceResponse& response) { sent = response; });
        return wire::writeBody(sent);
    });
    if (!body) GTEST_SKIP() << "network namespaces are not permitted here";

    const auto answer = testing::fromBody(*body);
    EXPECT_EQ(answer.dataKeys(), kStatusKeys);
    EXPECT_EQ(answer.data("isConnected"), false);
    EXPECT_EQ(answer.data("type"), "none");
    EXPECT_EQ(answer.map["requestId"], "ns");
}

}  // namespace
}  // namespace zuv
