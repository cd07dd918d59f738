#include "ui/rendering/builders/Gradients.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::Gradient evenlyFrom(const std::vector<std::string>& names) {
    std::vector<views::Color> colors;
    colors.reserve(names.size());
    for (const std::string& name : names) colors.push_back(zuvColor(name));
    return views::Gradient::evenly(colors);
}

views::Gradient clearGradient() {
    return views::Gradient::evenly({views::Color::clear()});
}

struct KindName {
    std::string_view name;
    views::GradientKind kind;
};

constexpr std::array<KindName, 4> kKindNames{{
    {"LinearGradient", views::GradientKind::Linear},
    {"RadialGradient", views::GradientKind::Radial},
    {"AngularGradient", views::GradientKind::Angular},
    {"EllipticalGradient", views::GradientKind::Elliptical},
}};

}  // namespace

views::Gradient gradientOf(const view::Props& props) {
    if (const auto* stops = props.stops()) {
        views::Gradient gradient;
        gradient.stops.reserve(stops->size());
        for (const auto& stop : *stops) {
            gradient.stops.push_back({zuvColor(stop.color), stop.position});
        }
        return gradient;
    }
    if (const auto* colors = props.colors()) return evenlyFrom(*colors);
    return clearGradient();
}

views::Gradient gradientFromArgs(const view::ViewModifier::ModifierArgs& args) {
    if (const auto* colors = args.colors()) return evenlyFrom(*colors);
    return clearGradient();
}

std::optional<views::GradientKind> gradientKindNamed(const std::string& name) {
    for (const KindName& entry : kKindNames) {
        if (name == entry.name) return entry.kind;
    }
    return std::nullopt;
}

std::optional<views::GradientFill> gradientFillFromArgs(
    const view::ViewModifier::ModifierArgs& args) {
    const std::string* type = args.gradientType();
    const auto kind = type ? gradientKindNamed(*type) : std::nullopt;
    if (!kind) return std::nullopt;
    return gradientFill(*kind, gradientFromArgs(args), args);
}

}  // namespace zuv::ui
