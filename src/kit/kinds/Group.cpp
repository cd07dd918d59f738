// A group lays out what it holds as a vertical stack does, centred, with the
// default spacing.

#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

using layouts::kDefaultSpacing;
using layouts::measureStack;
using layouts::placeStack;

QSizeF measureGroup(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                    const LayoutScope& scope) {
    return measureStack(pass, view.children, Axis::Vertical, kDefaultSpacing, proposal, scope);
}

void placeGroup(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                const LayoutScope& scope, PlacedView& out) {
    placeStack(pass, view.children, Axis::Vertical, kDefaultSpacing, Alignment::center(), proposal,
               scope, out);
}

constexpr KindLayout kLayout{measureGroup, placeGroup};

}  // namespace

const KindParts kGroupKind{kLayout, painters::kChildren, nullptr, nullptr};

}  // namespace zuv::kit::kinds
