#pragma once

// The machine's power supplies as the kernel describes them under
// <sysfs>/class/power_supply, in the terms the battery service answers with.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zuv::platform {

// The first system battery. Every field is absent when the kernel does not say.
struct PowerSourceDescription {
    std::optional<std::int64_t> currentCapacity;  // with maxCapacity: percent, mWh or mAh
    std::optional<std::int64_t> maxCapacity;
    std::optional<bool> isCharging;
    std::optional<bool> isCharged;
    // Topping up the last percent slowly (charge type "Trickle").
    std::optional<bool> isFinishingCharge;
    std::string powerSourceState;  // "AC Power" or "Battery Power"
    std::optional<std::int64_t> timeToEmptyMinutes;
    std::optional<std::int64_t> timeToFullChargeMinutes;
    std::string name;
    std::string type;
    std::optional<std::string> serialNumber;
    std::optional<std::int64_t> currentMilliamps;  // negative while discharging
    std::optional<std::int64_t> voltageMillivolts;
};

struct ManufactureDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The first system battery's health attributes.
struct BatteryHealthEntry {
    std::optional<std::int64_t> cycleCount;
    std::optional<std::int64_t> designCapacity;  // mWh or mAh, the same unit as maxCapacity
    std::optional<std::int64_t> maxCapacity;
    std::optional<std::int64_t> temperatureHundredths;  // hundredths of a degree Celsius
    std::optional<ManufactureDate> manufactureDate;
    std::optional<std::string> manufacturer;
    std::optional<std::string> deviceName;
    std::optional<std::string> condition;
    // Charging stops short of full to spare the battery (an end threshold
    // below 100 %, or an adaptive or long-life charge type).
    std::optional<bool> optimizedChargingEngaged;
};

class PowerSupplyReader {
  public:
    explicit PowerSupplyReader(std::filesystem::path sysfsRoot);

    // Nothing when the machine has no system battery.
    [[nodiscard]] std::optional<PowerSourceDescription> powerSource() const;
    [[nodiscard]] std::optional<BatteryHealthEntry> batteryHealth() const;

  private:
    [[nodiscard]] std::optional<std::filesystem::path> firstBattery() const;
    [[nodiscard]] bool isExternalSupplyOnline() const;

    std::filesystem::path suppliesDir_;
};

}  // namespace zuv::platform
