#include "ui/rendering/builders/Gradients.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace {

kit::Gradient evenlyFrom(const std::vector<std::string>& names) {
    std::vector<kit::Color> colors;
    colors.reserve(names.size());
    for (const std::string& name : names) colors.push_back(zuvColor(name));
    return kit::Gradient::evenly(colors);
}

kit::Gradient clearGradient() {
    return kit::Gradient::evenly({kit::Color::clear()});
}

struct KindName {
    std::string_view name;
    kit::GradientKind kind;
};

constexpr std::array<KindName, 4> kKindNames{{
    {"LinearGradient", kit::GradientKind::Linear},
    {"RadialGradient", kit::GradientKind::Radial},
    {"AngularGradient", kit::GradientKind::Angular},
    {"EllipticalGradient", kit::GradientKind::Elliptical},
}};

}  // namespace

kit::Gradient gradientOf(const view::Props& props) {
    if (const auto* stops = props.stops()) {
        kit::Gradient gradient;
        gradient.stops.reserve(stops->size());
        for (const auto& stop : *stops) {
            gradient.stops.push_back({zuvColor(stop.color), stop.position});
        }
        return gradient;
    }
    if (const auto* colors = props.colors()) return evenlyFrom(*colors);
    return clearGradient();
}

kit::Gradient gradientFromArgs(const view::ViewModifier::ModifierArgs& args) {
    if (const auto* colors = args.colors()) return evenlyFrom(*colors);
    return clearGradient();
}

std::optional<kit::GradientKind> gradientKindNamed(const std::string& name) {
    for (const KindName& entry : kKindNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

std::optional<kit::GradientFill> gradientFillFromArgs(
    const view::ViewModifier::ModifierArgs& args) {
    const std::string* type = args.gradientType();
    const auto kind = type ? gradientKindNamed(*type) : std::nullopt;
    if (!kind) return std::nullopt;
    return gradientFill(*kind, gradientFromArgs(args), args);
}

}  // namespace zuv::ui
