#pragma once

// Gradients: colour stops and the four geometries.

#include <numbers>
#include <string>
#include <vector>

#include "kit/values/Color.h"
#include "kit/values/Geometry.h"

namespace zuv::kit {

struct GradientStop {
    Color color;
    double location = 0;
    bool operator==(const GradientStop&) const = default;
};

struct Gradient {
    std::vector<GradientStop> stops;
    bool operator==(const Gradient&) const = default;

    // Colours spread evenly from 0 to 1; one colour sits at 0.
    static Gradient evenly(const std::vector<Color>& colors);
};

enum class GradientKind { Linear, Radial, Angular, Elliptical };

struct GradientFill {
    GradientKind kind = GradientKind::Linear;
    Gradient gradient;
    UnitPoint startPoint = UnitPoint::top();   // linear
    UnitPoint endPoint = UnitPoint::bottom();  // linear
    UnitPoint center = UnitPoint::center();    // radial, angular, elliptical
    double startRadius = 0;                    // radial, points
    double endRadius = 100;                    // radial, points
    double startAngle = 0;                     // angular, radians
    double endAngle = 2 * std::numbers::pi;    // angular, radians
    double startRadiusFraction = 0;            // elliptical, of the filled size
    double endRadiusFraction = 0.5;            // elliptical

    bool operator==(const GradientFill&) const = default;
    std::string describe() const;
};

}  // namespace zuv::kit
