#pragma once

// The answer to one service request: a small envelope around one flat record
// of results shared by every service. Each answer sets only its action's
// fields; absent fields stay off the wire.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/CameraDevice.h"
#include "protocol/codec/Record.h"

namespace zuv {

struct ServiceResponseData {
    // Battery and power
    std::optional<double> level;
    std::optional<bool> isCharging;
    std::optional<std::string> state;
    std::optional<bool> hasBattery;
    std::optional<bool> isLowPowerMode;
    std::optional<std::int64_t> timeRemaining;
    std::optional<std::int64_t> currentCapacity;
    std::optional<std::int64_t> maxCapacity;
    std::optional<bool> isPluggedIn;
    std::optional<std::int64_t> timeToEmpty;
    std::optional<std::string> timeToEmptyFormatted;
    std::optional<std::int64_t> timeToFullCharge;
    std::optional<std::string> timeToFullChargeFormatted;
    std::optional<std::string> powerSource;
    std::optional<std::string> batteryType;
    std::optional<std::string> serialNumber;
    std::optional<bool> isCharged;
    std::optional<bool> isFinishingCharge;
    std::optional<std::string> thermalState;
    std::optional<std::int64_t> amperage;
    std::optional<double> voltage;
    std::optional<double> wattage;
    std::optional<std::int64_t> cycleCount;
    std::optional<std::int64_t> designCapacity;
    std::optional<double> healthPercent;
    std::optional<double> temperatureCelsius;
    std::optional<double> temperatureFahrenheit;
    std::optional<std::string> manufactureDate;
    std::optional<std::string> manufacturer;
    std::optional<std::string> deviceName;
    std::optional<std::string> condition;
    std::optional<bool> optimizedChargingEngaged;
    std::optional<std::int64_t> thermalStateRaw;
    std::optional<std::string> recommendation;
    std::optional<std::int64_t> assertionID;
    std::optional<std::string> note;
    std::optional<double> systemUptime;
    std::optional<std::string> systemUptimeFormatted;

    // Connectivity ("ssid" and "interfaceName" are filled by no service)
    std::optional<bool> isConnected;
    std::optional<std::string> connectionType;
    std::optional<bool> isExpensive;
    std::optional<bool> isConstrained;
    std::optional<std::string> ssid;
    std::optional<std::string> interfaceName;

    // Displays and appearance
    std::optional<double> brightness;
    std::optional<bool> isBuiltin;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scale;
    std::optional<double> visibleWidth;
    std::optional<double> visibleHeight;
    std::optional<std::int64_t> displayID;
    std::optional<std::string> name;
    std::optional<double> refreshRate;
    std::optional<std::int64_t> nativeWidth;
    std::optional<std::int64_t> nativeHeight;
    std::optional<std::string> colorSpace;
    std::optional<std::int64_t> colorDepth;
    std::optional<std::string> availableResolutionsJson;
    std::optional<std::string> displaysJson;
    std::optional<std::int64_t> count;
    std::optional<bool> isDarkMode;
    std::optional<std::string> appearanceName;
    std::optional<std::string> colorSpaceName;
    std::optional<std::int64_t> colorComponentCount;
    std::optional<std::int64_t> iccProfileSize;

    // Any service
    std::optional<bool> success;
    std::optional<std::string> errorMessage;

    // Keychain
    std::optional<std::string> password;
    std::optional<bool> exists;

    // Launch at login
    std::optional<bool> enabled;

    // Permissions
    std::optional<std::string> permissionStatus;

    // Camera and images (the image fields also serve screenshots)
    std::optional<std::vector<CameraDevice>> devices;
    std::optional<std::vector<std::uint8_t>> imageData;
    std::optional<std::int64_t> imageWidth;
    std::optional<std::int64_t> imageHeight;
    std::optional<std::string> imageFormat;
    std::optional<bool> isStreaming;
    std::optional<bool> isStreamFrame;

    static constexpr auto wireFields() {
        using wire::field;
        using D = ServiceResponseData;
        return std::tuple{field("level", &D::level),
                          field("isCharging", &D::isCharging),
                          field("state", &D::state),
                          field("hasBattery", &D::hasBattery),
                          field("isLowPowerMode", &D::isLowPowerMode),
                          field("timeRemaining", &D::timeRemaining),
                          field("currentCapacity", &D::currentCapacity),
                          field("maxCapacity", &D::maxCapacity),
                          field("isPluggedIn", &D::isPluggedIn),
                          field("timeToEmpty", &D::timeToEmpty),
                          field("timeToEmptyFormatted", &D::timeToEmptyFormatted),
                          field("timeToFullCharge", &D::timeToFullCharge),
                          field("timeToFullChargeFormatted", &D::timeToFullChargeFormatted),
                          field("powerSource", &D::powerSource),
                          field("batteryType", &D::batteryType),
                          field("serialNumber", &D::serialNumber),
                          field("isCharged", &D::isCharged),
                          field("isFinishingCharge", &D::isFinishingCharge),
                          field("thermalState", &D::thermalState),
                          field("amperage", &D::amperage),
                          field("voltage", &D::voltage),
                          field("wattage", &D::wattage),
                          field("cycleCount", &D::cycleCount),
                          field("designCapacity", &D::designCapacity),
                          field("healthPercent", &D::healthPercent),
                          field("temperatureCelsius", &D::temperatureCelsius),
                          field("temperatureFahrenheit", &D::temperatureFahrenheit),
                          field("manufactureDate", &D::manufactureDate),
                          field("manufacturer", &D::manufacturer),
                          field("deviceName", &D::deviceName),
                          field("condition", &D::condition),
                          field("optimizedChargingEngaged", &D::optimizedChargingEngaged),
                          field("thermalStateRaw", &D::thermalStateRaw),
                          field("recommendation", &D::recommendation),
                          field("assertionID", &D::assertionID),
                          field("note", &D::note),
                          field("systemUptime", &D::systemUptime),
                          field("systemUptimeFormatted", &D::systemUptimeFormatted),
                          field("isConnected", &D::isConnected),
                          field("type", &D::connectionType),
                          field("isExpensive", &D::isExpensive),
                          field("isConstrained", &D::isConstrained),
                          field("ssid", &D::ssid),
                          field("interfaceName", &D::interfaceName),
                          field("brightness", &D::brightness),
                          field("isBuiltin", &D::isBuiltin),
                          field("width", &D::width),
                          field("height", &D::height),
                          field("scale", &D::scale),
                          field("visibleWidth", &D::visibleWidth),
                          field("visibleHeight", &D::visibleHeight),
                          field("displayID", &D::displayID),
                          field("name", &D::name),
                          field("refreshRate", &D::refreshRate),
                          field("nativeWidth", &D::nativeWidth),
                          field("nativeHeight", &D::nativeHeight),
                          field("colorSpace", &D::colorSpace),
                          field("colorDepth", &D::colorDepth),
                          field("availableResolutionsJson", &D::availableResolutionsJson),
                          field("displaysJson", &D::displaysJson),
                          field("count", &D::count),
                          field("isDarkMode", &D::isDarkMode),
                          field("appearanceName", &D::appearanceName),
                          field("colorSpaceName", &D::colorSpaceName),
                          field("colorComponentCount", &D::colorComponentCount),
                          field("iccProfileSize", &D::iccProfileSize),
                          field("success", &D::success),
                          field("errorMessage", &D::errorMessage),
                          field("password", &D::password),
                          field("exists", &D::exists),
                          field("enabled", &D::enabled),
                          field("permissionStatus", &D::permissionStatus),
                          field("devices", &D::devices),
                          field("imageData", &D::imageData),
                          field("imageWidth", &D::imageWidth),
                          field("imageHeight", &D::imageHeight),
                          field("imageFormat", &D::imageFormat),
                          field("isStreaming", &D::isStreaming),
                          field("isStreamFrame", &D::isStreamFrame)};
    }
    bool operator==(const ServiceResponseData&) const = default;
};

static_assert(wire::fieldCount<ServiceResponseData> == 79);

struct ZuvServiceResponse {
    using ServiceResponseData = zuv::ServiceResponseData;

    std::string type;  // "serviceResponse", set by whoever builds the answer
    std::string service;
    std::string requestId;
    ServiceResponseData data;

    static constexpr auto wireFields() {
        using wire::field;
        using R = ZuvServiceResponse;
        return std::tuple{field("type", &R::type), field("service", &R::service),
                          field("requestId", &R::requestId), field("data", &R::data)};
    }
    bool operator==(const ZuvServiceResponse&) const = default;
};

}  // namespace zuv
