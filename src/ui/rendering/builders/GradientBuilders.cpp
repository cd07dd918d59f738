// The four gradient views, each filling its space with the node's colours.

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/Gradients.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::View gradientView(const ViewNode& node, views::GradientKind kind) {
    return views::gradient(gradientFill(kind, gradientOf(*node.props), *node.props));
}

}  // namespace

views::View build::linearGradient(const DynamicView& source) {
    return gradientView(source.node(), views::GradientKind::Linear);
}

views::View build::radialGradient(const DynamicView& source) {
    return gradientView(source.node(), views::GradientKind::Radial);
}

views::View build::angularGradient(const DynamicView& source) {
    return gradientView(source.node(), views::GradientKind::Angular);
}

views::View build::ellipticalGradient(const DynamicView& source) {
    return gradientView(source.node(), views::GradientKind::Elliptical);
}

}  // namespace zuv::ui
