#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "ui/rendering/modifiers/Appliers.h"
#include "ui/rendering/modifiers/Limits.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

// Qt last: its keyword macros clash with our names.
#include "kit/Views.h"

namespace zuv::ui {

namespace {

// A unit point is read from a list of at least two numbers; a shorter list,
// or one whose first two are not finite, counts as absent. Far-off points are
// bounded so gradients stay paintable.
kit::UnitPoint unitPoint(const std::vector<double>* list, kit::UnitPoint absent) {
    if (!list || list->size() < 2) return absent;
    const double x = (*list)[0];
    const double y = (*list)[1];
    if (!std::isfinite(x) || !std::isfinite(y)) return absent;
    return {limits::bounded(x, limits::kMaxScale), limits::bounded(y, limits::kMaxScale)};
}

double radians(const double* degrees, double absent) {
    const double value = degrees && std::isfinite(*degrees) ? *degrees : absent;
    return limits::bounded(value, 360 * limits::kMaxScale) * std::numbers::pi / 180;
}

double fraction(const double* value, double absent) {
    return value && std::isfinite(*value) ? limits::bounded(*value, limits::kMaxScale) : absent;
}

kit::Gradient gradientFromArgs(const Args& args) {
    const std::vector<std::string>* names = args.colors();
    if (!names) return kit::Gradient::evenly({kit::Color::clear()});
    std::vector<kit::Color> colors;
    colors.reserve(names->size());
    for (const auto& name : *names) colors.push_back(zuvColor(name));
    return kit::Gradient::evenly(colors);
}

using FillMaker = kit::GradientFill (*)(const Args&);

kit::GradientFill linearFill(const Args& args) {
    kit::GradientFill fill;
    fill.kind = kit::GradientKind::Linear;
    fill.startPoint = unitPoint(args.startPoint(), kit::UnitPoint::top());
    fill.endPoint = unitPoint(args.endPoint(), kit::UnitPoint::bottom());
    return fill;
}

kit::GradientFill radialFill(const Args& args) {
    kit::GradientFill fill;
    fill.kind = kit::GradientKind::Radial;
    fill.center = unitPoint(args.center(), kit::UnitPoint::center());
    fill.startRadius = limits::radius(args.startRadius() ? *args.startRadius() : 0);
    fill.endRadius = limits::radius(args.endRadius() ? *args.endRadius() : 100);
    return fill;
}

kit::GradientFill angularFill(const Args& args) {
    kit::GradientFill fill;
    fill.kind = kit::GradientKind::Angular;
    fill.center = unitPoint(args.center(), kit::UnitPoint::center());
    fill.startAngle = radians(args.startAngle(), 0);
    fill.endAngle = radians(args.endAngle(), 360);
    return fill;
}

kit::GradientFill ellipticalFill(const Args& args) {
    kit::GradientFill fill;
    fill.kind = kit::GradientKind::Elliptical;
    fill.center = unitPoint(args.center(), kit::UnitPoint::center());
    fill.startRadiusFraction = fraction(args.startRadiusFraction(), 0);
    fill.endRadiusFraction = fraction(args.endRadiusFraction(), 0.5);
    return fill;
}

// Matched exactly, letter case included.
constexpr Names<FillMaker, 4> kGradientKinds{{
    {"LinearGradient", &linearFill},
    {"RadialGradient", &radialFill},
    {"AngularGradient", &angularFill},
    {"EllipticalGradient", &ellipticalFill},
}};

}  // namespace

View applyBackground(const View& view, const Args& args) {
    if (const std::string* kind = args.gradientType()) {
        // A kind outside the table gives no background at all, not even the colour.
        const auto make = lookup(kGradientKinds, *kind);
        if (!make) return view;
        kit::GradientFill fill = (*make)(args);
        fill.gradient = gradientFromArgs(args);
        return view.background(kit::gradient(std::move(fill)));
    }
    if (const std::string* color = args.color()) {
        return view.background(kit::color(zuvColor(*color)));
    }
    return view;
}

View applyForegroundColor(const View& view, const Args& args) {
    const std::string* color = args.color();
    return color ? view.foregroundColor(zuvColor(*color)) : view;
}

View applyCornerRadius(const View& view, const Args& args) {
    const double* radius = args.value();
    if (!radius) return view;
    return view.clipShape(
        kit::Shape::roundedRectangle(limits::radius(*radius), kit::CornerStyle::Continuous));
}

View applyOpacity(const View& view, const Args& args) {
    const double* opacity = args.opacity();
    return opacity ? view.opacity(*opacity) : view;
}

}  // namespace zuv::ui
