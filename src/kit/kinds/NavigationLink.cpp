// A navigation link is a row: its label, and a chevron at the trailing edge.
// A press pushes its destination as the page its stack shows; the stack
// folds the page in.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Chevron.h"
#include "kit/paint/Painters.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureNavigationLink(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                             const LayoutScope& scope) {
    const QSizeF label =
        pass.measure(*view.slot(SlotName::Label),
                     {less(proposal.width, kChevronSide + kControlGap), std::nullopt},
                     {scope.environment, std::nullopt});
    return {label.width() + kControlGap + kChevronSide, std::max(label.height(), kChevronSide)};
}

void placeNavigationLink(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                         const LayoutScope& scope, PlacedView& out) {
    const ProposedSize offered{less(proposal.width, kChevronSide + kControlGap), std::nullopt};
    const LayoutScope inner{scope.environment, std::nullopt};
    const QSizeF label = pass.measure(*view.slot(SlotName::Label), offered, inner);
    pass.place(*view.slot(SlotName::Label),
               QPointF(out.frame.x(), out.frame.center().y() - label.height() / 2), offered, inner,
               out, SlotName::Label);
}

void paintNavigationLink(QPainter& painter, const PlacedView& placed) {
    const QRectF box(placed.frame.right() - 12, placed.frame.center().y() - 6, 12, 12);
    paintChevron(painter, box, false, placed.environment->resolve(Color::secondary()));
    paintChildren(painter, placed);
}

PressOutcome press(const ControlPress& press) {
    if (LiveNode* node = press.node; node && !node->pushed) {
        node->pushed = true;
        node->host.localStateChanged();
    }
    return PressOutcome::Taken;
}

constexpr KindLayout kLayout{measureNavigationLink, placeNavigationLink};
constexpr KindPainter kPainter{paintNavigationLink};
constexpr KindHosting kHosting{.press = press};

}  // namespace

const KindParts kNavigationLinkKind{kLayout, kPainter, &hits::kSolid, &kHosting};

}  // namespace zuv::kit::kinds
