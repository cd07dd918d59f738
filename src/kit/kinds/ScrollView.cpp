// A scroll view offers its content unbounded length on the axes it scrolls,
// draws it clipped and shifted with thin indicators, and keeps how far it has
// scrolled, so that layout knows what of its content is in sight.

#include <QPainter>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

ProposedSize contentProposal(const ScrollContent& scroll, ProposedSize proposal) {
    return {scroll.axes.horizontal ? std::nullopt : proposal.width,
            scroll.axes.vertical ? std::nullopt : proposal.height};
}

// The part of the content in sight: the scroll view's frame, within what of
// an enclosing scroll view's content is in sight, moved by the scrolled distance.
QRectF shownContent(const LayoutPass& pass, const ScrollContent& scroll, const QRectF& frame) {
    const auto& outer = pass.sight();
    const QRectF shown = outer && outer->shown ? frame & *outer->shown : frame;
    return shown.translated(scroll.scrolledTo);
}

QSizeF measureScrollView(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                         const LayoutScope& scope) {
    const auto& scroll = view.as<ScrollContent>();
    const InSight inSight(pass, {scroll.axes, std::nullopt});
    const QSizeF content = pass.measure(view.content(), contentProposal(scroll, proposal),
                                        {scope.environment, std::nullopt});
    return {proposal.width.value_or(content.width()), proposal.height.value_or(content.height())};
}

void placeScrollView(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                     const LayoutScope& scope, PlacedView& out) {
    const auto& scroll = view.as<ScrollContent>();
    const InSight inSight(pass, {scroll.axes, shownContent(pass, scroll, out.frame)});
    const ProposedSize inner = contentProposal(scroll, proposal);
    const LayoutScope contentScope{scope.environment, std::nullopt};
    const QSizeF size = pass.measure(view.content(), inner, contentScope);
    // Content starts at the top leading corner on the axes that scroll and is
    // centred on the others.
    const QPointF origin(
        scroll.axes.horizontal ? out.frame.x()
                               : out.frame.x() + (out.frame.width() - size.width()) / 2,
        scroll.axes.vertical ? out.frame.y()
                             : out.frame.y() + (out.frame.height() - size.height()) / 2);
    pass.place(view.content(), origin, inner, contentScope, out);
    out.contentSize = size;
}

void paintScrollView(QPainter& painter, const PlacedView& placed) {
    painter.save();
    painter.setClipRect(placed.frame, Qt::IntersectClip);
    painter.save();
    painter.translate(-placed.contentOffset);
    paintChildren(painter, placed);
    painter.restore();
    // A thin indicator along each axis that scrolls where the content is
    // longer than the view: by the trailing edge, or by the bottom one.
    const auto& scroll = placed.data().as<ScrollContent>();
    const QRectF& frame = placed.frame;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.3f));
    for (const bool vertical : {true, false}) {
        const double shown = vertical ? frame.height() : frame.width();
        const double length = vertical ? placed.contentSize.height() : placed.contentSize.width();
        const bool scrolls = vertical ? scroll.axes.vertical : scroll.axes.horizontal;
        if (!scroll.showsIndicators || !scrolls || !(length > shown)) continue;
        const double offset = vertical ? placed.contentOffset.y() : placed.contentOffset.x();
        const double start = shown * offset / length, extent = shown * shown / length;
        painter.drawRoundedRect(vertical ? QRectF(frame.right() - 5, frame.y() + start, 3, extent)
                                         : QRectF(frame.x() + start, frame.bottom() - 5, extent, 3),
                                1.5, 1.5);
    }
    painter.restore();
}

Axes axesOf(const PlacedView& node) {
    return node.data().as<ScrollContent>().axes;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&ScrollContent::scrolledTo, node.scrollOffset);
}

std::string describeScroll(const ViewData& view) {
    const auto& scroll = view.as<ScrollContent>();
    return Fields()
        .add("axes", describe(scroll.axes))
        .flag("hiddenIndicators", !scroll.showsIndicators)
        .text();
}

constexpr KindLayout kLayout{measureScrollView, placeScrollView};
constexpr KindPainter kPainter{paintScrollView};
constexpr KindHits kHits{.scrollAxes = axesOf};
constexpr KindHosting kHosting{.fold = fold};

}  // namespace

const KindParts kScrollViewKind{kLayout, kPainter, &kHits, &kHosting, describeScroll};

}  // namespace zuv::kit::kinds
