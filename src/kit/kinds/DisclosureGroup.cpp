// A disclosure group stacks a label row with a chevron over its content,
// shown indented while the group is open. It keeps whether it is open; a
// press on its label row opens or closes it, one on its content does not.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/ControlGeometry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Chevron.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

constexpr double kDisclosureIndent = 18;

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
            layouts::measureStack(pass, view.children, Axis::Vertical, layouts::kDefaultSpacing,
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
    const QSizeF content = layouts::measureStack(pass, view.children, Axis::Vertical,
                                                 layouts::kDefaultSpacing, contentOffer, inner);
    column.frame = QRectF(out.frame.x() + kDisclosureIndent, out.frame.y() + header.height() + 6,
                          content.width(), content.height());
    layouts::placeStack(pass, view.children, Axis::Vertical, layouts::kDefaultSpacing,
                        {HorizontalAlignment::Leading, VerticalAlignment::Center}, contentOffer,
                        inner, column);
    for (auto& child : column.children) out.children.push_back(std::move(child));
}

void paintDisclosureGroup(QPainter& painter, const PlacedView& placed) {
    const bool expanded = placed.data().as<DisclosureContent>().expanded;
    const PlacedView* label = placed.children.empty() ? nullptr : &placed.children.front();
    const double rowCenter = label ? label->frame.center().y() : placed.frame.y() + 6;
    paintChevron(painter, QRectF(placed.frame.x(), rowCenter - 6, 12, 12), expanded,
                 placed.environment->resolve(Color::secondary()));
    paintChildren(painter, placed);
}

void seed(LiveNode& node) {
    node.value = node.view.data().as<DisclosureContent>().expanded;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&DisclosureContent::expanded, node.valueAs<bool>());
}

PressOutcome press(const ControlPress& press) {
    if (!press.node) return PressOutcome::Passed;
    const PlacedView& placed = press.placed;
    double headerBottom = placed.frame.top() + kChevronSide;
    for (const auto& child : placed.children) {
        if (child.slot == SlotName::Label)
            headerBottom = std::max(headerBottom, child.frame.bottom());
    }
    if (press.point.y() > headerBottom) return PressOutcome::Passed;
    LiveNode& node = *press.node;
    change(node, !node.valueAs<bool>(), node.view.data().as<DisclosureContent>().onExpand);
    return PressOutcome::Taken;
}

std::string describeDisclosure(const ViewData& view) {
    return Fields().flag("expanded", view.as<DisclosureContent>().expanded).text();
}

constexpr KindLayout kLayout{measureDisclosureGroup, placeDisclosureGroup};
constexpr KindPainter kPainter{paintDisclosureGroup};
constexpr KindHosting kHosting{.seed = seed, .fold = fold, .press = press};

}  // namespace

const KindParts kDisclosureGroupKind{kLayout, kPainter, &hits::kSolid, &kHosting,
                                     describeDisclosure};

}  // namespace zuv::kit::kinds
