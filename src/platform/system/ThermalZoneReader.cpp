#include "platform/system/ThermalZoneReader.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/system/AttributeFile.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

struct TripLevel {
    std::string_view type;
    std::int64_t state;
};
constexpr std::array<TripLevel, 3> kTripLevels{{{"passive", 1}, {"hot", 2}, {"critical", 3}}};

// The highest state whose trip point the zone's temperature has reached.
std::int64_t zoneState(const fs::path& zone) {
    const auto temperature = readIntegerAttribute(zone / "temp");
    if (!temperature) return 0;
    std::int64_t state = 0;
    for (int trip = 0;; ++trip) {
        const std::string prefix = "trip_point_" + std::to_string(trip);
        const auto type = readAttribute(zone / (prefix + "_type"));
        if (!type) break;
        const auto tripTemperature = readIntegerAttribute(zone / (prefix + "_temp"));
        if (!tripTemperature || *temperature < *tripTemperature) continue;
        for (const auto& level : kTripLevels) {
            if (*type == level.type) state = std::max(state, level.state);
        }
    }
    return state;
}

}  // namespace

ThermalZoneReader::ThermalZoneReader(fs::path sysfsRoot)
    : zonesDir_(std::move(sysfsRoot) / "class" / "thermal") {}

std::int64_t ThermalZoneReader::thermalState() const {
    std::int64_t state = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(zonesDir_, error)) {
        if (entry.path().filename().string().starts_with("thermal_zone")) {
            state = std::max(state, zoneState(entry.path()));
        }
    }
    return state;
}

}  // namespace zuv::platform
