// Scroll views offer their content unbounded length on the axes they scroll.

#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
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

}  // namespace

const KindLayout kScrollView{measureScrollView, placeScrollView};

}  // namespace zuv::kit::layouts
