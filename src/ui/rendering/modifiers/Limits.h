#pragma once

// Numbers from the driver are bounded before they reach the kit: the kit
// treats non-finite and negative lengths itself, but a huge length, radius or
// blur would still cost unbounded time and memory when laid out or painted.

#include <algorithm>
#include <cmath>
#include <optional>

namespace zuv::ui::limits {

inline constexpr double kMaxLength = 100000;   // points, far beyond any screen
inline constexpr double kMaxBlurRadius = 100;  // points
inline constexpr double kMaxScale = 1000;

// Non-finite stays non-finite (the kit reads it as absent); finite values are bounded.
inline double bounded(double value, double limit) {
    return std::isfinite(value) ? std::clamp(value, -limit, limit) : value;
}

inline double length(double value) {
    return bounded(value, kMaxLength);
}
inline std::optional<double> length(std::optional<double> value) {
    return value ? std::optional<double>(length(*value)) : std::nullopt;
}
// A length that may be absent, with the value it takes then.
inline double length(const double* value, double absent) {
    return length(value ? *value : absent);
}
// Radii and widths: bounded, and never below 0.
inline double radius(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, kMaxLength) : 0.0;
}
inline double blurRadius(double value) {
    return std::isfinite(value) ? std::clamp(value, 0.0, kMaxBlurRadius) : 0.0;
}
inline double scale(double value) {
    return bounded(value, kMaxScale);
}

}  // namespace zuv::ui::limits
