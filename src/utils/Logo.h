#pragma once

// The runtime's own mark, shown before the driver has sent anything: two
// closed outlines of straight segments and cubic curves in a design box 349
// wide and 447 high, y growing downwards. Toolkit-free: the interface layer
// turns the steps into its own paths.

#include <array>
#include <span>

namespace zuv {

struct LogoPoint {
    double x = 0;
    double y = 0;
};

struct LogoStep {
    enum class Kind { Move, Line, Curve, Close };
    Kind kind = Kind::Close;
    // Move and Line use the first point; Curve is control, control, end.
    std::array<LogoPoint, 3> points{};
};

inline constexpr double kLogoWidth = 349;
inline constexpr double kLogoHeight = 447;

// Both outlines, in drawing order.
std::span<const LogoStep> logoSteps();

}  // namespace zuv
