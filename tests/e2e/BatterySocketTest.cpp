// The battery service on fake /sys and /proc trees, behind the runtime's own
// dispatch and socket server in this process (the binary always reads the
// real machine), asked by a driver over the socket.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/services/BatteryService.h"
#include "app/services/ServiceRoots.h"
#include "support/FakeSysfs.h"
#include "support/InProcessRuntime.h"
#include "support/ServiceExchange.h"

namespace zuv::testing {
namespace {

using nlohmann::json;

struct BatteryCase {
    std::string name;
    std::function<void(FakeMachine&)> machine;
    std::string action;
    json data;
    std::set<std::string> floatKeys;
};

void PrintTo(const BatteryCase& c, std::ostream* out) {
    *out << c.name;
}

void mainsOnly(FakeMachine& machine) {
    addPowerSupply(machine.sysfs, "AC", mainsAdapter(true));
}

void onBattery(FakeMachine& machine) {
    addPowerSupply(machine.sysfs, "AC", mainsAdapter(false));
    addPowerSupply(machine.sysfs, "BAT0", dischargingBattery());
}

const BatteryCase kBatteryCases[] = {
    {"NoBatteryStatus",
     mainsOnly,
     "status",
     json::object({{"isCharging", false},
                   {"state", "acPower"},
                   {"hasBattery", false},
                   {"isLowPowerMode", false},
                   {"powerSource", "AC Power"}}),
     {}},
    {"DischargingStatus",
     onBattery,
     "status",
     json::object({{"level", 60.0},
                   {"isCharging", false},
                   {"state", "discharging"},
                   {"hasBattery", true},
                   {"isLowPowerMode", false},
                   {"timeRemaining", 100},
                   {"currentCapacity", 30000},
                   {"maxCapacity", 50000},
                   {"isPluggedIn", false},
                   {"timeToEmpty", 100},
                   {"timeToEmptyFormatted", "1h 40m"},
                   {"powerSource", "BAT0"},
                   {"batteryType", "Battery"},
                   {"serialNumber", "SN-0042"},
                   {"isCharged", false},
                   {"thermalState", "nominal"},
                   {"amperage", -1500},
                   {"voltage", 12.0},
                   {"wattage", 18.0}}),
     {"level", "voltage", "wattage"}},
    {"DischargingHealth",
     onBattery,
     "health",
     json::object({{"cycleCount", 42},
                   {"designCapacity", 62500},
                   {"maxCapacity", 50000},
                   {"healthPercent", 80.0},
                   {"temperatureCelsius", 30.5},
                   {"temperatureFahrenheit", 30.5 * 9.0 / 5.0 + 32.0},
                   {"manufactureDate", "2021-03-15"},
                   {"manufacturer", "ACME"},
                   {"deviceName", "Fake Battery"},
                   {"condition", "Normal"}}),
     {"healthPercent", "temperatureCelsius", "temperatureFahrenheit"}},
    {"NoBatteryHealth", mainsOnly, "health", errorData("Could not access battery service"), {}},
    {"WholeUptimeStaysAFloat",
     [](FakeMachine& machine) { machine.proc.write("uptime", "3725.00 12.00\n"); },
     "history",
     json::object({{"note", "Full history requires pmset -g log parsing or private APIs"},
                   {"systemUptime", 3725.0},
                   {"systemUptimeFormatted", "1h 2m"}}),
     {"systemUptime"}},
    {"HotZoneThermalState",
     [](FakeMachine& machine) {
         addThermalZone(machine.sysfs, 0, 99000, {{"hot", 95000}});
     },
     "thermalState",
     json::object({{"thermalState", "serious"},
                   {"recommendation", "Reduce CPU/GPU usage, close unnecessary apps"},
                   {"thermalStateRaw", 2}}),
     {}},
    {"UnknownAction", mainsOnly, "Status", errorData("Unknown action: Status"), {}},
};

class BatterySocketTest : public ::testing::TestWithParam<BatteryCase> {};

TEST_P(BatterySocketTest, AnswersCarryExactlyTheirFields) {
    const auto& c = GetParam();
    FakeMachine machine;
    c.machine(machine);
    InProcessRuntime runtime([&](ServiceRouter& router) {
        router.setHandler(BatteryService::kName,
                          [service = std::make_shared<BatteryService>(machine.roots())](
                              const ZuvMessage::ServicePayload& payload,
                              const ServiceResponseSender& sendResponse) {
                              service->handle(payload, sendResponse);
                          });
    });
    expectServiceAnswer(ask(runtime.driver(), serviceMessage("battery", c.action, "bat-1")),
                        "battery", "bat-1", c.data, c.floatKeys);
    EXPECT_TRUE(runtime.output().waitFor("\"Service - battery:" + c.action + "\"\n"));
}

INSTANTIATE_TEST_SUITE_P(Machines, BatterySocketTest, ::testing::ValuesIn(kBatteryCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace zuv::testing
