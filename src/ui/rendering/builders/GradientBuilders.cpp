// The four gradient views, each filling its space with the node's colours.

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/Gradients.h"

namespace zuv::ui {

namespace {

kit::View gradientView(const ViewNode& node, kit::GradientKind kind) {
    return kit::gradient(gradientFill(kind, gradientOf(*node.props), *node.props));
}

}  // namespace

kit::View build::linearGradient(const DynamicView& source) {
    return gradientView(source.node(), kit::GradientKind::Linear);
}

kit::View build::radialGradient(const DynamicView& source) {
    return gradientView(source.node(), kit::GradientKind::Radial);
}

kit::View build::angularGradient(const DynamicView& source) {
    return gradientView(source.node(), kit::GradientKind::Angular);
}

kit::View build::ellipticalGradient(const DynamicView& source) {
    return gradientView(source.node(), kit::GradientKind::Elliptical);
}

}  // namespace zuv::ui
