// The content view types built inline: gradients, markdown and the
// progress view's styles.

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/builders/Gradients.h"
#include "ui/rendering/markdown/MarkdownView.h"
#include "ui/rendering/modifiers/ProgressStyles.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::View gradientView(const ViewNode& node, views::GradientKind kind) {
    return views::gradient(gradientFill(kind, gradientOf(*node.props), *node.props));
}

}  // namespace

views::View DynamicView::buildLinearGradient() const {
    return gradientView(node(), views::GradientKind::Linear);
}

views::View DynamicView::buildRadialGradient() const {
    return gradientView(node(), views::GradientKind::Radial);
}

views::View DynamicView::buildAngularGradient() const {
    return gradientView(node(), views::GradientKind::Angular);
}

views::View DynamicView::buildEllipticalGradient() const {
    return gradientView(node(), views::GradientKind::Elliptical);
}

views::View DynamicView::buildMarkdown() const {
    const view::Props& p = *node().props;
    return markdownView(p.content() ? *p.content() : std::string(),
                        p.theme() ? *p.theme() : std::string());
}

views::View DynamicView::buildStyledProgressView() const {
    const ViewNode::ProgressStyles* styles = node().props->progressStyles();
    if (!styles) return buildProgressView();
    return applyProgressStyles(buildProgressView(), styles->style ? &*styles->style : nullptr,
                               styles->tint ? &*styles->tint : nullptr);
}

}  // namespace zuv::ui
