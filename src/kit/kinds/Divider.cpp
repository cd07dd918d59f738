// A divider is a hairline across its stack, as long as offered along it.

#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/Separator.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::kinds {
namespace {

// One point thick across the stack's axis, as long as offered along the other.
QSizeF measureDivider(LayoutPass&, const ViewData&, ProposedSize proposal,
                      const LayoutScope& scope) {
    const Axis axis = scope.stackAxis.value_or(Axis::Vertical);
    return sizeAlong(axis, 1, proposal.across(axis).value_or(0));
}

void paintDivider(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, kSeparator);
}

const KindLayout kLayout{measureDivider, placeNothing, Sizing::Recomputed};
const KindPainter kPainter{paintDivider};

}  // namespace

const KindParts kDividerKind{kLayout, kPainter, &hits::kSolid, nullptr};

}  // namespace zuv::kit::kinds
