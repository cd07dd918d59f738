// A label: its icon and its title side by side, or only the one its label
// style asks for. The part left out is not placed, so it is neither drawn
// nor hit.

#include <vector>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

constexpr double kIconTitleSpacing = 6;

// The label's children are its icon and then its title.
std::vector<View> shownParts(const ViewData& view, const LayoutScope& scope) {
    if (view.children.size() < 2) return view.children;
    switch (scope.environment->controls.label) {
        case LabelStyle::IconOnly:
            return {view.children[0]};
        case LabelStyle::TitleOnly:
            return {view.children[1]};
        case LabelStyle::Automatic:
        case LabelStyle::TitleAndIcon:
            break;
    }
    return view.children;
}

QSizeF measureLabel(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    return layouts::measureStack(pass, shownParts(view, scope), Axis::Horizontal, kIconTitleSpacing,
                                 proposal, scope);
}

void placeLabel(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                const LayoutScope& scope, PlacedView& out) {
    layouts::placeStack(pass, shownParts(view, scope), Axis::Horizontal, kIconTitleSpacing,
                        Alignment::center(), proposal, scope, out);
}

const KindLayout kLayout{measureLabel, placeLabel};

}  // namespace

const KindParts kLabelKind{kLayout, painters::kChildren, &hits::kSolid, nullptr};

}  // namespace zuv::kit::kinds
