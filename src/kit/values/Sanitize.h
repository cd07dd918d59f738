#pragma once

// Hostile numbers from descriptions are made harmless once, where they enter:
// non-finite lengths count as absent, negative lengths as zero.

#include <cmath>
#include <optional>

namespace zuv::kit {

inline std::optional<double> finiteOrAbsent(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

inline std::optional<double> lengthOrAbsent(std::optional<double> value) {
    value = finiteOrAbsent(value);
    if (value && *value < 0) return 0.0;
    return value;
}

inline double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

inline double nonNegative(double value) {
    return std::isfinite(value) && value > 0 ? value : 0.0;
}

}  // namespace zuv::kit
