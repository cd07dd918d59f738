#pragma once

// The "battery" service: power source state, battery health, uptime, thermal
// state, and keeping the machine awake. Answers synchronously on the caller's
// thread (the main thread); an action it does not know gets the error answer
// "Unknown action: <action>".

#include <cstdint>
#include <span>
#include <string>

#include "app/services/ServiceConventions.h"
#include "platform/system/PowerProfilesClient.h"
#include "platform/system/PowerSupplyReader.h"
#include "platform/system/SleepInhibitor.h"
#include "platform/system/SystemRoots.h"
#include "platform/system/SystemUptime.h"
#include "platform/system/ThermalZoneReader.h"
#include "platform/system/UPowerClient.h"

namespace zuv {

class BatteryService {
  public:
    static constexpr std::string_view kName = "battery";

    explicit BatteryService(const platform::SystemRoots& roots);

    void handle(const ServicePayload& payload, const ServiceResponseSender& sendResponse);

    static void sendError(const std::string& requestId, std::string message,
                          const ServiceResponseSender& sendResponse);

    // "full", "charging", "pluggedNotCharging" or "discharging".
    static std::string determineBatteryState(const platform::PowerSourceDescription& description,
                                             bool isCharging);
    // 45 → "45m", 135 → "2h 15m".
    static std::string formatMinutes(std::int64_t minutes);
    // 3725 → "1h 2m".
    static std::string formatSeconds(std::int64_t seconds);

    // The id of the newest sleep lock, 0 for none.
    [[nodiscard]] std::uint32_t sleepAssertionID() const { return sleepAssertionID_; }

  private:
    using Action = ServiceAction<BatteryService>;
    static std::span<const Action> actions();

    void handleStatus(const ServicePayload& payload, const ServiceResponseSender& sendResponse);
    void handleHealth(const ServicePayload& payload, const ServiceResponseSender& sendResponse);
    void handleHistory(const ServicePayload& payload, const ServiceResponseSender& sendResponse);
    void handleThermalState(const ServicePayload& payload,
                            const ServiceResponseSender& sendResponse);
    void handlePreventSleep(const ServicePayload& payload,
                            const ServiceResponseSender& sendResponse);
    void handleAllowSleep(const ServicePayload& payload, const ServiceResponseSender& sendResponse);

    platform::PowerSupplyReader powerSupplies_;
    platform::UPowerClient upower_;
    platform::PowerProfilesClient powerProfiles_;
    platform::ThermalZoneReader thermalZones_;
    platform::SystemUptime uptime_;
    platform::SleepInhibitor sleepInhibitor_;
    std::uint32_t sleepAssertionID_ = 0;
};

}  // namespace zuv
