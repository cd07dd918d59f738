// Navigation rows and disclosure groups stack a label row over their
// content.

#include <algorithm>

#include "kit/layout/ControlGeometry.h"
#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

constexpr double kDisclosureIndent = 18;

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

QSizeF disclosureHeader(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                        const LayoutScope& inner) {
    const QSizeF label = pass.measure(
        *view.slot(SlotName::Label), {less(proposal.width, kChevronSide + 6), std::nullopt}, inner);
    return {label.width() + kChevronSide + 6, std::max(label.height(), kChevronSide)};
}

QSizeF measureDisclosureGroup(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                              const LayoutScope& scope) {
    const LayoutScope inner{scope.environment, std::nullopt};
    QSizeF size = disclosureHeader(pass, view, proposal, inner);
    if (view.as<DisclosureContent>().expanded && !view.children.empty()) {
        const QSizeF content =
            measureStack(pass, view.children, Axis::Vertical, kDefaultSpacing,
                         {less(proposal.width, kDisclosureIndent), std::nullopt}, inner);
        size = QSizeF(std::max(size.width(), content.width() + kDisclosureIndent),
                      size.height() + 6 + content.height());
    }
    return {proposal.width.value_or(size.width()), size.height()};
}

void placeDisclosureGroup(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                          const LayoutScope& scope, PlacedView& out) {
    const LayoutScope inner{scope.environment, std::nullopt};
    const QSizeF header = disclosureHeader(pass, view, proposal, inner);
    const ProposedSize labelOffer{less(proposal.width, kChevronSide + 6), std::nullopt};
    const QSizeF label = pass.measure(*view.slot(SlotName::Label), labelOffer, inner);
    pass.place(*view.slot(SlotName::Label),
               QPointF(out.frame.x() + kChevronSide + 6,
                       out.frame.y() + (header.height() - label.height()) / 2),
               labelOffer, inner, out, SlotName::Label);
    if (!view.as<DisclosureContent>().expanded || view.children.empty()) return;
    // The content is a leading-aligned column under the header, indented.
    PlacedView column;
    const ProposedSize contentOffer{less(proposal.width, kDisclosureIndent), std::nullopt};
    const QSizeF content =
        measureStack(pass, view.children, Axis::Vertical, kDefaultSpacing, contentOffer, inner);
    column.frame = QRectF(out.frame.x() + kDisclosureIndent, out.frame.y() + header.height() + 6,
                          content.width(), content.height());
    placeStack(pass, view.children, Axis::Vertical, kDefaultSpacing,
               {HorizontalAlignment::Leading, VerticalAlignment::Center}, contentOffer, inner,
               column);
    for (auto& child : column.children) out.children.push_back(std::move(child));
}

}  // namespace

const KindLayout kNavigationLink{measureNavigationLink, placeNavigationLink};
const KindLayout kDisclosureGroup{measureDisclosureGroup, placeDisclosureGroup};

}  // namespace zuv::kit::layouts
