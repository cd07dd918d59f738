#pragma once

// The display backlight under <sysfs>/class/backlight. Reading is plain
// sysfs; writing goes through logind's SetBrightness on our session (the
// "auto" session), which needs no root. Firmware devices win over platform
// ones, and those over raw ones, as the kernel's documentation advises.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <QDBusConnection>

namespace zuv::platform {

struct BacklightDevice {
    std::string name;
    std::int64_t maxBrightness = 0;
};

class Backlight {
  public:
    Backlight(std::filesystem::path sysfsRoot, QDBusConnection systemBus);

    [[nodiscard]] std::optional<BacklightDevice> device() const;
    // 0.0 to 1.0; nothing without a device or a readable level.
    [[nodiscard]] std::optional<double> brightness() const;
    // `fraction` must already lie in 0.0 to 1.0; false when logind refuses.
    bool setBrightness(const BacklightDevice& device, double fraction) const;

  private:
    std::filesystem::path backlightDir_;
    QDBusConnection bus_;
};

}  // namespace zuv::platform
