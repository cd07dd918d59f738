#pragma once

// Lengths from the driver (popover, icon views, menu rows, settings window)
// made safe for the toolkit: a non-finite value gives the fallback, a
// negative one 0, and anything beyond any screen the largest length.

#include <algorithm>
#include <cmath>

namespace zuv::ui {

inline constexpr double kMaxDriverLength = 16384;

inline double clampedLength(double value, double fallback) {
    if (!std::isfinite(value)) return fallback;
    return std::clamp(value, 0.0, kMaxDriverLength);
}

}  // namespace zuv::ui
