#include "platform/system/PowerSupplyReader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakeSysfs.h"

namespace zuv::platform {
namespace {

using testing::addPowerSupply;
using testing::dischargingBattery;
using testing::mainsAdapter;
using testing::ScratchDir;
using testing::SysfsAttributes;

SysfsAttributes with(SysfsAttributes attributes, const SysfsAttributes& changes) {
    for (const auto& [name, value] : changes) {
        bool replaced = false;
        for (auto& entry : attributes) {
            if (entry.first == name) {
                entry.second = value;
                replaced = true;
            }
        }
        if (!replaced) attributes.emplace_back(name, value);
    }
    return attributes;
}

SysfsAttributes without(SysfsAttributes attributes, const std::vector<std::string>& names) {
    std::erase_if(attributes, [&](const auto& entry) {
        return std::find(names.begin(), names.end(), entry.first) != names.end();
    });
    return attributes;
}

TEST(PowerSupplyReaderTest, MachinesWithoutASystemBatteryDescribeNoPowerSource) {
    ScratchDir sysfs;
    EXPECT_FALSE(PowerSupplyReader(sysfs.path()).powerSource());  // no power_supply folder

    addPowerSupply(sysfs, "AC", mainsAdapter(true));
    addPowerSupply(sysfs, "hidpp_battery_0",
                   with(dischargingBattery(), {{"scope", "Device"}}));  // a mouse
    addPowerSupply(sysfs, "BAT1", with(dischargingBattery(), {{"present", "0"}}));
    const PowerSupplyReader reader(sysfs.path());
    EXPECT_FALSE(reader.powerSource());
    EXPECT_FALSE(reader.batteryHealth());
}

TEST(PowerSupplyReaderTest, DischargingBatteryReadsInPowerSourceTerms) {
    ScratchDir sysfs;
    addPowerSupply(sysfs, "AC", mainsAdapter(false));
    addPowerSupply(sysfs, "BAT0", dischargingBattery());

    const auto source = PowerSupplyReader(sysfs.path()).powerSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->name, "BAT0");
    EXPECT_EQ(source->type, "Battery");
    EXPECT_EQ(source->serialNumber, "SN-0042");
    EXPECT_EQ(source->powerSourceState, "Battery Power");
    EXPECT_EQ(source->currentCapacity, 30000);  // mWh
    EXPECT_EQ(source->maxCapacity, 50000);
    EXPECT_EQ(source->isCharging, false);
    EXPECT_EQ(source->isCharged, false);
    EXPECT_EQ(source->timeToEmptyMinutes, 100);  // 30 Wh at 18 W
    EXPECT_FALSE(source->timeToFullChargeMinutes);
    EXPECT_EQ(source->currentMilliamps, -1500);  // negative while discharging
    EXPECT_EQ(source->voltageMillivolts, 12000);
}

TEST(PowerSupplyReaderTest, ChargingBatteryOnChargeCountersEstimatesTheTimeToFull) {
    ScratchDir sysfs;
    addPowerSupply(sysfs, "ADP1", mainsAdapter(true));
    addPowerSupply(sysfs, "BAT0",
                   {{"type", "Battery"},
                    {"status", "Charging"},
                    {"charge_now", "2000000"},  // µAh
                    {"charge_full", "4000000"},
                    {"current_now", "1000000"},  // 1 A: two hours to go
                    {"voltage_now", "11500000"}});

    const auto source = PowerSupplyReader(sysfs.path()).powerSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->powerSourceState, "AC Power");
    EXPECT_EQ(source->currentCapacity, 2000);  // mAh
    EXPECT_EQ(source->maxCapacity, 4000);
    EXPECT_EQ(source->isCharging, true);
    EXPECT_EQ(source->timeToFullChargeMinutes, 120);
    EXPECT_FALSE(source->timeToEmptyMinutes);
    EXPECT_EQ(source->currentMilliamps, 1000);
    EXPECT_FALSE(source->serialNumber);
}

TEST(PowerSupplyReaderTest, FallsBackToThePercentageAndTheDriversOwnEstimate) {
    ScratchDir sysfs;
    addPowerSupply(sysfs, "BAT0",
                   {{"type", "Battery"},
                    {"status", "Discharging"},
                    {"capacity", "73"},
                    {"time_to_empty_now", "5400"},
                    {"power_now", "9000000"},
                    {"voltage_now", "12000000"}});

    const auto source = PowerSupplyReader(sysfs.path()).powerSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->currentCapacity, 73);
    EXPECT_EQ(source->maxCapacity, 100);
    EXPECT_EQ(source->timeToEmptyMinutes, 90);
    EXPECT_EQ(source->currentMilliamps, -750);  // 9 W at 12 V
}

TEST(PowerSupplyReaderTest, FullBatteryWithoutRateHasNoEstimates) {
    ScratchDir sysfs;
    addPowerSupply(
        sysfs, "BAT0",
        without(with(dischargingBattery(), {{"status", "Full"}}), {"power_now", "current_now"}));

    const auto source = PowerSupplyReader(sysfs.path()).powerSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->isCharged, true);
    EXPECT_EQ(source->isCharging, false);
    EXPECT_FALSE(source->timeToEmptyMinutes);
    EXPECT_FALSE(source->timeToFullChargeMinutes);
    EXPECT_FALSE(source->currentMilliamps);
    EXPECT_EQ(source->voltageMillivolts, 12000);
}

TEST(PowerSupplyReaderTest, HealthComesFromTheFirstSystemBattery) {
    ScratchDir sysfs;
    addPowerSupply(sysfs, "BAT0", with(dischargingBattery(), {{"health", "Good"}}));
    addPowerSupply(sysfs, "BAT1", with(dischargingBattery(), {{"cycle_count", "7"}}));

    const auto health = PowerSupplyReader(sysfs.path()).batteryHealth();
    ASSERT_TRUE(health);
    EXPECT_EQ(health->cycleCount, 42);
    EXPECT_EQ(health->designCapacity, 62500);
    EXPECT_EQ(health->maxCapacity, 50000);
    EXPECT_EQ(health->temperatureHundredths, 3050);
    ASSERT_TRUE(health->manufactureDate);
    EXPECT_EQ(health->manufactureDate->year, 2021);
    EXPECT_EQ(health->manufactureDate->month, 3);
    EXPECT_EQ(health->manufactureDate->day, 15);
    EXPECT_EQ(health->manufacturer, "ACME");
    EXPECT_EQ(health->deviceName, "Fake Battery");
    EXPECT_EQ(health->condition, "Good");
}

TEST(PowerSupplyReaderTest, HealthLeavesOutWhatTheKernelDoesNotKnow) {
    ScratchDir sysfs;
    addPowerSupply(sysfs, "BAT0", {{"type", "Battery"}, {"health", "Unknown"}});

    const auto health = PowerSupplyReader(sysfs.path()).batteryHealth();
    ASSERT_TRUE(health);
    EXPECT_FALSE(health->cycleCount);
    EXPECT_FALSE(health->designCapacity);
    EXPECT_FALSE(health->maxCapacity);
    EXPECT_FALSE(health->temperatureHundredths);
    EXPECT_FALSE(health->manufactureDate);
    EXPECT_FALSE(health->condition);
}

}  // namespace
}  // namespace zuv::platform
