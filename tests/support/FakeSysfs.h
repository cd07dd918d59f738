#pragma once

// Power supplies and thermal zones as the kernel lays them out under /sys,
// written into a scratch folder.

#include <string>
#include <utility>
#include <vector>

#include "support/ScratchDir.h"

namespace zuv::testing {

using SysfsAttributes = std::vector<std::pair<std::string, std::string>>;

inline void addPowerSupply(const ScratchDir& sysfs, const std::string& name,
                           const SysfsAttributes& attributes) {
    for (const auto& [attribute, value] : attributes) {
        sysfs.write("class/power_supply/" + name + "/" + attribute, value + "\n");
    }
}

// A laptop battery at 60 % of its 50 Wh, drawing 18 W (1.5 A at 12 V):
// 100 minutes left. Its design capacity is 62.5 Wh, so its health is 80 %.
inline SysfsAttributes dischargingBattery() {
    return {{"type", "Battery"},
            {"present", "1"},
            {"status", "Discharging"},
            {"energy_now", "30000000"},
            {"energy_full", "50000000"},
            {"energy_full_design", "62500000"},
            {"power_now", "18000000"},
            {"current_now", "1500000"},
            {"voltage_now", "12000000"},
            {"capacity", "60"},
            {"serial_number", "SN-0042"},
            {"model_name", "Fake Battery"},
            {"manufacturer", "ACME"},
            {"cycle_count", "42"},
            {"temp", "305"},
            {"manufacture_year", "2021"},
            {"manufacture_month", "3"},
            {"manufacture_day", "15"}};
}

inline SysfsAttributes mainsAdapter(bool online) {
    return {{"type", "Mains"}, {"online", online ? "1" : "0"}};
}

// A thermal zone at `milliCelsius` with trip points (type, milli-Celsius).
inline void addThermalZone(const ScratchDir& sysfs, int index, long milliCelsius,
                           const std::vector<std::pair<std::string, long>>& tripPoints) {
    const std::string zone = "class/thermal/thermal_zone" + std::to_string(index) + "/";
    sysfs.write(zone + "temp", std::to_string(milliCelsius) + "\n");
    for (std::size_t i = 0; i < tripPoints.size(); ++i) {
        const std::string trip = zone + "trip_point_" + std::to_string(i);
        sysfs.write(trip + "_type", tripPoints[i].first + "\n");
        sysfs.write(trip + "_temp", std::to_string(tripPoints[i].second) + "\n");
    }
}

}  // namespace zuv::testing
