#pragma once

// The machine's thermal state from the kernel's thermal zones
// (<sysfs>/class/thermal): how far the hottest zone has climbed through its
// trip points.

#include <cstdint>
#include <filesystem>

namespace zuv::platform {

class ThermalZoneReader {
  public:
    explicit ThermalZoneReader(std::filesystem::path sysfsRoot);

    // 0 nominal, 1 fair (passive cooling), 2 serious (hot), 3 critical.
    // A machine without zones reads as nominal.
    [[nodiscard]] std::int64_t thermalState() const;

  private:
    std::filesystem::path zonesDir_;
};

}  // namespace zuv::platform
