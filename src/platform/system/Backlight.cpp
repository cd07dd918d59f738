#include "platform/system/Backlight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/system/AttributeFile.h"
#include "platform/system/DBusCall.h"

namespace zuv::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> kTypePreference{"firmware", "platform", "raw"};
constexpr int kTimeoutMs = 5000;

int preferenceOf(const fs::path& dir) {
    const auto type = readAttribute(dir / "type");
    for (std::size_t i = 0; i < kTypePreference.size(); ++i) {
        if (type == kTypePreference[i]) return int(i);
    }
    return int(kTypePreference.size());
}

}  // namespace

Backlight::Backlight(fs::path sysfsRoot, QDBusConnection systemBus)
    : backlightDir_(std::move(sysfsRoot) / "class" / "backlight"), bus_(std::move(systemBus)) {}

std::optional<BacklightDevice> Backlight::device() const {
    std::vector<fs::path> dirs;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(backlightDir_, error)) {
        dirs.push_back(entry.path());
    }
    std::sort(dirs.begin(), dirs.end());
    std::stable_sort(dirs.begin(), dirs.end(), [](const fs::path& a, const fs::path& b) {
        return preferenceOf(a) < preferenceOf(b);
    });
    for (const auto& dir : dirs) {
        const auto max = readIntegerAttribute(dir / "max_brightness");
        if (max && *max > 0) return BacklightDevice{dir.filename().string(), *max};
    }
    return std::nullopt;
}

std::optional<double> Backlight::brightness() const {
    const auto found = device();
    if (!found) return std::nullopt;
    const auto dir = backlightDir_ / found->name;
    auto level = readIntegerAttribute(dir / "actual_brightness");
    if (!level) level = readIntegerAttribute(dir / "brightness");
    if (!level) return std::nullopt;
    return std::clamp(double(*level) / double(found->maxBrightness), 0.0, 1.0);
}

bool Backlight::setBrightness(const BacklightDevice& device, double fraction) const {
    const auto level = std::uint32_t(std::lround(fraction * double(device.maxBrightness)));
    const DBusTarget session{QStringLiteral("org.freedesktop.login1"),
                             QStringLiteral("/org/freedesktop/login1/session/auto"),
                             QStringLiteral("org.freedesktop.login1.Session")};
    return callDBus(bus_, session, QStringLiteral("SetBrightness"),
                    {QStringLiteral("backlight"), QString::fromStdString(device.name),
                     QVariant::fromValue(level)},
                    kTimeoutMs)
        .has_value();
}

}  // namespace zuv::platform
