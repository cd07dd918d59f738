#include "platform/system/PowerSupplyReader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "platform/system/AttributeFile.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kBatteryType = "Battery";

// The kernel counts in micro-units; the answers in milli-units.
constexpr std::int64_t kMicroPerMilli = 1000;

// Batteries report either energy (µWh, µW) or charge (µAh, µA).
struct AmountFamily {
    const char* now;
    const char* full;
    const char* fullDesign;
    const char* rate;
};
constexpr std::array<AmountFamily, 2> kFamilies{{
    {"energy_now", "energy_full", "energy_full_design", "power_now"},
    {"charge_now", "charge_full", "charge_full_design", "current_now"},
}};

std::optional<std::int64_t> integerAt(const fs::path& dir, const char* name) {
    return readIntegerAttribute(dir / name);
}

std::optional<std::string> textAt(const fs::path& dir, const char* name) {
    return readAttribute(dir / name);
}

bool isDeviceScope(const fs::path& dir) {
    return textAt(dir, "scope") == "Device";
}

std::vector<fs::path> supplyDirs(const fs::path& root) {
    std::vector<fs::path> dirs;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error)) dirs.push_back(entry.path());
    std::sort(dirs.begin(), dirs.end());
    return dirs;
}

void readCapacity(const fs::path& dir, PowerSourceDescription& out) {
    for (const auto& family : kFamilies) {
        const auto now = integerAt(dir, family.now);
        const auto full = integerAt(dir, family.full);
        if (now && full) {
            out.currentCapacity = *now / kMicroPerMilli;
            out.maxCapacity = *full / kMicroPerMilli;
            return;
        }
    }
    if (const auto percent = integerAt(dir, "capacity")) {
        out.currentCapacity = *percent;
        out.maxCapacity = 100;
    }
}

// Minutes at the present rate: what is left while discharging, what is
// missing while charging. Drivers that estimate themselves win.
std::optional<std::int64_t> estimateMinutes(const fs::path& dir, bool charging) {
    if (const auto seconds = integerAt(dir, charging ? "time_to_full_now" : "time_to_empty_now")) {
        return *seconds / 60;
    }
    for (const auto& family : kFamilies) {
        const auto now = integerAt(dir, family.now);
        const auto full = integerAt(dir, family.full);
        const auto rate = integerAt(dir, family.rate);
        if (!now || !rate || *rate == 0 || (charging && !full)) continue;
        const std::int64_t amount = charging ? *full - *now : *now;
        return amount * 60 / std::llabs(*rate);
    }
    return std::nullopt;
}

std::optional<std::int64_t> currentMilliamps(const fs::path& dir) {
    if (const auto microamps = integerAt(dir, "current_now")) {
        return std::llabs(*microamps) / kMicroPerMilli;
    }
    const auto microwatts = integerAt(dir, "power_now");
    const auto microvolts = integerAt(dir, "voltage_now");
    if (!microwatts || !microvolts || *microvolts == 0) return std::nullopt;
    return std::llabs(*microwatts) * kMicroPerMilli / std::llabs(*microvolts);
}

std::optional<ManufactureDate> manufactureDate(const fs::path& dir) {
    const auto year = integerAt(dir, "manufacture_year");
    const auto month = integerAt(dir, "manufacture_month");
    const auto day = integerAt(dir, "manufacture_day");
    if (!year || !month || !day) return std::nullopt;
    return ManufactureDate{int(*year), int(*month), int(*day)};
}

std::optional<bool> optimizedCharging(const fs::path& dir) {
    const auto threshold = integerAt(dir, "charge_control_end_threshold");
    const auto chargeType = textAt(dir, "charge_type");
    if (!threshold && !chargeType) return std::nullopt;
    return (threshold && *threshold < 100) || chargeType == "Adaptive" || chargeType == "Long Life";
}

}  // namespace

PowerSupplyReader::PowerSupplyReader(fs::path sysfsRoot)
    : suppliesDir_(std::move(sysfsRoot) / "class" / "power_supply") {}

std::optional<fs::path> PowerSupplyReader::firstBattery() const {
    for (const auto& dir : supplyDirs(suppliesDir_)) {
        if (textAt(dir, "type") != kBatteryType || isDeviceScope(dir)) continue;
        if (integerAt(dir, "present") == 0) continue;
        return dir;
    }
    return std::nullopt;
}

bool PowerSupplyReader::isExternalSupplyOnline() const {
    const auto dirs = supplyDirs(suppliesDir_);
    return std::any_of(dirs.begin(), dirs.end(), [](const fs::path& dir) {
        return textAt(dir, "type") != kBatteryType && !isDeviceScope(dir) &&
               integerAt(dir, "online") == 1;
    });
}

std::optional<PowerSourceDescription> PowerSupplyReader::powerSource() const {
    const auto dir = firstBattery();
    if (!dir) return std::nullopt;

    PowerSourceDescription out;
    out.name = dir->filename().string();
    out.type = kBatteryType;
    out.serialNumber = textAt(*dir, "serial_number");
    out.powerSourceState = isExternalSupplyOnline() ? "AC Power" : "Battery Power";
    readCapacity(*dir, out);

    const auto status = textAt(*dir, "status");
    if (status) {
        out.isCharging = *status == "Charging";
        out.isCharged = *status == "Full";
        if (*status == "Charging") out.timeToFullChargeMinutes = estimateMinutes(*dir, true);
        if (*status == "Discharging") out.timeToEmptyMinutes = estimateMinutes(*dir, false);
    }
    if (const auto chargeType = textAt(*dir, "charge_type")) {
        out.isFinishingCharge = *chargeType == "Trickle";
    }
    if (const auto current = currentMilliamps(*dir)) {
        out.currentMilliamps = status == "Discharging" ? -*current : *current;
    }
    if (const auto microvolts = integerAt(*dir, "voltage_now")) {
        out.voltageMillivolts = *microvolts / kMicroPerMilli;
    }
    return out;
}

std::optional<BatteryHealthEntry> PowerSupplyReader::batteryHealth() const {
    const auto dir = firstBattery();
    if (!dir) return std::nullopt;

    BatteryHealthEntry out;
    out.cycleCount = integerAt(*dir, "cycle_count");
    for (const auto& family : kFamilies) {
        const auto design = integerAt(*dir, family.fullDesign);
        const auto full = integerAt(*dir, family.full);
        if (!design && !full) continue;
        if (design) out.designCapacity = *design / kMicroPerMilli;
        if (full) out.maxCapacity = *full / kMicroPerMilli;
        break;
    }
    if (const auto tenths = integerAt(*dir, "temp")) out.temperatureHundredths = *tenths * 10;
    out.manufactureDate = manufactureDate(*dir);
    out.manufacturer = textAt(*dir, "manufacturer");
    out.deviceName = textAt(*dir, "model_name");
    // "Unknown" is the kernel saying it has no verdict.
    if (auto health = textAt(*dir, "health"); health && *health != "Unknown") {
        out.condition = std::move(*health);
    }
    out.optimizedChargingEngaged = optimizedCharging(*dir);
    return out;
}

}  // namespace zuv::platform
