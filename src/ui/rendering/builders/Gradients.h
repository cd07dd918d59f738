#pragma once

// Gradients from a node's properties (the four gradient view types) and from
// a "fill" modifier's arguments (shape fills). Both records name the kind
// parameters alike: startPoint, endPoint, center (unit points), startRadius,
// endRadius (points), startAngle, endAngle (degrees), startRadiusFraction,
// endRadiusFraction. Absent or unreadable parameters take the kind's defaults.

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "protocol/ViewNode.h"
#include "ui/rendering/DynamicViewValues.h"
#include "ui/rendering/modifiers/Limits.h"

#include "kit/values/Gradient.h"

namespace zuv::ui {

// `stops` when present (in order, as given), else `colors` spread evenly, else
// one clear colour.
kit::Gradient gradientOf(const view::Props& props);
// `colors` spread evenly, else one clear colour.
kit::Gradient gradientFromArgs(const view::ViewModifier::ModifierArgs& args);

// The kind a gradient view type's name gives ("LinearGradient", "RadialGradient",
// "AngularGradient", "EllipticalGradient", exactly); none for any other name.
std::optional<kit::GradientKind> gradientKindNamed(const std::string& name);

// The gradient fill a "fill" modifier names with `gradientType` ("LinearGradient",
// "RadialGradient", "AngularGradient", "EllipticalGradient", exactly); none for
// any other or no name.
std::optional<kit::GradientFill> gradientFillFromArgs(const view::ViewModifier::ModifierArgs& args);

namespace gradient_reading {

inline double orDefault(const double* value, double fallback) {
    return value && std::isfinite(*value) ? limits::length(*value) : fallback;
}

inline double radians(const double* degrees, double fallback) {
    return degrees && std::isfinite(*degrees) ? limits::length(*degrees) * std::numbers::pi / 180
                                              : fallback;
}

}  // namespace gradient_reading

// `gradient` in the geometry of `kind`, read from `record` (properties or
// modifier arguments).
template <class Record>
kit::GradientFill gradientFill(kit::GradientKind kind, kit::Gradient gradient,
                               const Record& record) {
    using namespace gradient_reading;
    kit::GradientFill fill;
    fill.kind = kind;
    fill.gradient = std::move(gradient);
    switch (kind) {
        case kit::GradientKind::Linear:
            fill.startPoint = unitPoint(record.startPoint(), kit::UnitPoint::top());
            fill.endPoint = unitPoint(record.endPoint(), kit::UnitPoint::bottom());
            break;
        case kit::GradientKind::Radial:
            fill.center = unitPoint(record.center(), kit::UnitPoint::center());
            fill.startRadius = orDefault(record.startRadius(), 0);
            fill.endRadius = orDefault(record.endRadius(), 100);
            break;
        case kit::GradientKind::Angular:
            fill.center = unitPoint(record.center(), kit::UnitPoint::center());
            fill.startAngle = radians(record.startAngle(), 0);
            fill.endAngle = radians(record.endAngle(), 2 * std::numbers::pi);
            break;
        case kit::GradientKind::Elliptical:
            fill.center = unitPoint(record.center(), kit::UnitPoint::center());
            fill.startRadiusFraction = orDefault(record.startRadiusFraction(), 0);
            fill.endRadiusFraction = orDefault(record.endRadiusFraction(), 0.5);
            break;
    }
    return fill;
}

}  // namespace zuv::ui
