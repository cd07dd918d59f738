// A text editor fills what it is offered, but no taller than its line limit
// lets it be.

#include <QFontMetricsF>
#include <algorithm>

#include "kit/fonts/FontResolver.h"
#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

constexpr double kIdealSide = 10;
constexpr double kInsets = 8;  // the widget's frame and margins, top and bottom

std::optional<double> limitedHeight(const ViewData& view, const Environment& env) {
    const TextEditorLook& look = view.as<TextFieldContent>().editor;
    if (!look.lineLimit || *look.lineLimit < 1) return std::nullopt;
    const QFontMetricsF metrics(FontResolver::resolve(env.font), FontResolver::referenceDevice());
    const double line = metrics.lineSpacing() + std::max(0.0, look.lineSpacing);
    return line * *look.lineLimit + kInsets;
}

QSizeF measureTextEditor(LayoutPass&, const ViewData& view, ProposedSize proposal,
                         const LayoutScope& scope) {
    double height = proposal.height.value_or(kIdealSide);
    if (const auto limit = limitedHeight(view, *scope.environment)) {
        height = proposal.height ? std::min(height, *limit) : *limit;
    }
    return {proposal.width.value_or(kIdealSide), height};
}

void placeNothing(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&, PlacedView&) {}

}  // namespace

const KindLayout kTextEditor{measureTextEditor, placeNothing};

}  // namespace zuv::kit::layouts
