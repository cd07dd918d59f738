#include "app/services/BatteryService.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace zuv {
namespace {

using platform::SleepAssertionType;

struct ThermalStateName {
    std::int64_t raw;
    std::string_view name;
    std::string_view recommendation;
};
constexpr std::array<ThermalStateName, 4> kThermalStates{{
    {0, "nominal", "System is running normally"},
    {1, "fair", "Consider reducing intensive tasks"},
    {2, "serious", "Reduce CPU/GPU usage, close unnecessary apps"},
    {3, "critical", "System is throttling - stop intensive tasks immediately"},
}};
constexpr ThermalStateName kUnknownThermalState{-1, "unknown", "Unknown thermal state"};

const ThermalStateName& thermalStateName(std::int64_t raw) {
    for (const auto& state : kThermalStates) {
        if (state.raw == raw) return state;
    }
    return kUnknownThermalState;
}

SleepAssertionType assertionTypeNamed(const std::optional<std::string>& type) {
    if (type == "display") return SleepAssertionType::PreventUserIdleDisplaySleep;
    if (type == "system") return SleepAssertionType::PreventSystemSleep;
    return SleepAssertionType::PreventUserIdleSystemSleep;
}

std::optional<std::int64_t> positive(std::optional<std::int64_t> minutes) {
    if (minutes && *minutes > 0) return minutes;
    return std::nullopt;
}

// Health words for a battery that gives none of its own.
std::string conditionFromHealth(double healthPercent) {
    if (healthPercent >= 80) return "Normal";
    if (healthPercent >= 60) return "Fair";
    if (healthPercent >= 40) return "Poor";
    return "Service Recommended";
}

std::string formatDate(const platform::ManufactureDate& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

}  // namespace

BatteryService::BatteryService(const platform::SystemRoots& roots)
    : powerSupplies_(roots.sysfs),
      upower_(roots.systemBus),
      powerProfiles_(roots.systemBus),
      thermalZones_(roots.sysfs),
      uptime_(roots.proc),
      sleepInhibitor_(roots.systemBus, QStringLiteral("zuv-runtime")) {}

std::span<const BatteryService::Action> BatteryService::actions() {
    static constexpr Action kActions[] = {
        {"status", &BatteryService::handleStatus},
        {"health", &BatteryService::handleHealth},
        {"history", &BatteryService::handleHistory},
        {"thermalState", &BatteryService::handleThermalState},
        {"preventSleep", &BatteryService::handlePreventSleep},
        {"allowSleep", &BatteryService::handleAllowSleep},
    };
    return kActions;
}

void BatteryService::handle(const ServicePayload& payload,
                            const ServiceResponseSender& sendResponse) {
    if (!runAction(*this, actions(), payload.action, payload, sendResponse)) {
        sendError(payload.requestId, "Unknown action: " + payload.action, sendResponse);
    }
}

void BatteryService::sendError(const std::string& requestId, std::string message,
                               const ServiceResponseSender& sendResponse) {
    sendResponse(makeServiceResponse(kName, requestId, errorResponseData(std::move(message))));
}

void BatteryService::handleStatus(const ServicePayload& payload,
                                  const ServiceResponseSender& sendResponse) {
    const std::string& requestId = payload.requestId;
    ServiceResponseData data;
    const auto source = powerSupplies_.powerSource();
    if (!source) {
        data.isCharging = false;
        data.state = "acPower";
        data.hasBattery = false;
        data.isLowPowerMode = powerProfiles_.isPowerSaverActive();
        data.powerSource = "AC Power";
        sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
        return;
    }

    if (source->currentCapacity && source->maxCapacity && *source->maxCapacity > 0) {
        data.currentCapacity = source->currentCapacity;
        data.maxCapacity = source->maxCapacity;
        data.level = double(*source->currentCapacity) / double(*source->maxCapacity) * 100.0;
    }
    data.isCharging = source->isCharging;
    data.isPluggedIn = source->powerSourceState == "AC Power";

    // UPower averages the rate; the kernel's instant figure is the fallback.
    const auto estimates = upower_.timeEstimates().value_or(platform::PowerTimeEstimates{});
    const auto toEmpty = positive(estimates.timeToEmptyMinutes ? estimates.timeToEmptyMinutes
                                                               : source->timeToEmptyMinutes);
    const auto toFull =
        positive(estimates.timeToFullChargeMinutes ? estimates.timeToFullChargeMinutes
                                                   : source->timeToFullChargeMinutes);
    if (toEmpty) {
        data.timeRemaining = toEmpty;
        data.timeToEmpty = toEmpty;
        data.timeToEmptyFormatted = formatMinutes(*toEmpty);
    }
    if (toFull) {
        data.timeToFullCharge = toFull;
        data.timeToFullChargeFormatted = formatMinutes(*toFull);
    }

    data.powerSource = source->name;
    data.batteryType = source->type;
    data.serialNumber = source->serialNumber;
    data.isCharged = source->isCharged;
    data.isFinishingCharge = source->isFinishingCharge;
    data.amperage = source->currentMilliamps;
    if (source->voltageMillivolts) data.voltage = double(*source->voltageMillivolts) / 1000.0;

    data.state = determineBatteryState(*source, source->isCharging.value_or(false));
    data.hasBattery = true;
    data.isLowPowerMode = powerProfiles_.isPowerSaverActive();
    data.thermalState = std::string(thermalStateName(thermalZones_.thermalState()).name);
    if (data.amperage && data.voltage) {
        data.wattage = std::fabs(double(*data.amperage) * *data.voltage / 1000.0);
    }
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

std::string BatteryService::determineBatteryState(
    const platform::PowerSourceDescription& description, bool isCharging) {
    if (description.isCharged == true) return "full";
    if (isCharging) return "charging";
    if (description.powerSourceState == "AC Power") return "pluggedNotCharging";
    return "discharging";
}

void BatteryService::handleHealth(const ServicePayload& payload,
                                  const ServiceResponseSender& sendResponse) {
    const std::string& requestId = payload.requestId;
    const auto battery = powerSupplies_.batteryHealth();
    if (!battery) {
        sendError(requestId, "Could not access battery service", sendResponse);
        return;
    }
    ServiceResponseData data;
    data.cycleCount = battery->cycleCount;
    data.designCapacity = battery->designCapacity;
    data.maxCapacity = battery->maxCapacity;
    if (battery->maxCapacity && battery->designCapacity && *battery->designCapacity >= 1) {
        data.healthPercent =
            double(*battery->maxCapacity) / double(*battery->designCapacity) * 100.0;
    }
    if (battery->temperatureHundredths) {
        const double celsius = double(*battery->temperatureHundredths) / 100.0;
        data.temperatureCelsius = celsius;
        data.temperatureFahrenheit = celsius * 9.0 / 5.0 + 32.0;
    }
    if (battery->manufactureDate) data.manufactureDate = formatDate(*battery->manufactureDate);
    data.manufacturer = battery->manufacturer;
    data.deviceName = battery->deviceName;
    if (battery->condition) {
        data.condition = battery->condition;
    } else if (data.healthPercent) {
        data.condition = conditionFromHealth(*data.healthPercent);
    }
    data.optimizedChargingEngaged = battery->optimizedChargingEngaged;
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

void BatteryService::handleHistory(const ServicePayload& payload,
                                   const ServiceResponseSender& sendResponse) {
    const std::string& requestId = payload.requestId;
    ServiceResponseData data;
    data.note = "Full history requires pmset -g log parsing or private APIs";
    const double seconds = uptime_.seconds();
    data.systemUptime = seconds;
    data.systemUptimeFormatted = formatSeconds(std::int64_t(seconds));
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

void BatteryService::handleThermalState(const ServicePayload& payload,
                                        const ServiceResponseSender& sendResponse) {
    const std::string& requestId = payload.requestId;
    const std::int64_t raw = thermalZones_.thermalState();
    const auto& state = thermalStateName(raw);
    ServiceResponseData data;
    data.thermalState = std::string(state.name);
    data.recommendation = std::string(state.recommendation);
    data.thermalStateRaw = raw;
    sendResponse(makeServiceResponse(kName, requestId, std::move(data)));
}

void BatteryService::handlePreventSleep(const ServicePayload& payload,
                                        const ServiceResponseSender& sendResponse) {
    const std::string reason =
        serviceParam<std::string>(payload, "reason").value_or("App preventing sleep");
    const auto type = assertionTypeNamed(serviceParam<std::string>(payload, "type"));

    ServiceResponseData data;
    if (const auto id = sleepInhibitor_.acquire(type, reason)) {
        sleepAssertionID_ = *id;
        data.success = true;
        data.assertionID = *id;
    } else {
        data = errorResponseData("Failed to create sleep assertion");
    }
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

void BatteryService::handleAllowSleep(const ServicePayload& payload,
                                      const ServiceResponseSender& sendResponse) {
    const std::int64_t id =
        serviceParam<std::int64_t>(payload, "assertionID").value_or(sleepAssertionID_);
    if (id == 0) {
        sendError(payload.requestId, "No active sleep assertion", sendResponse);
        return;
    }
    // Ids are unsigned 32-bit: anything outside names no lock.
    const bool inRange = id > 0 && id <= std::numeric_limits<std::uint32_t>::max();
    const bool released = inRange && sleepInhibitor_.release(std::uint32_t(id));
    if (id == sleepAssertionID_) sleepAssertionID_ = 0;

    ServiceResponseData data;
    data.success = released;
    sendResponse(makeServiceResponse(kName, payload.requestId, std::move(data)));
}

std::string BatteryService::formatMinutes(std::int64_t minutes) {
    if (minutes < 60) return std::to_string(minutes) + "m";
    return std::to_string(minutes / 60) + "h " + std::to_string(minutes % 60) + "m";
}

std::string BatteryService::formatSeconds(std::int64_t seconds) {
    return std::to_string(seconds / 3600) + "h " + std::to_string(seconds % 3600 / 60) + "m";
}

}  // namespace zuv
