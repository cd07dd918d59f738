// An offset moves what it holds; it takes hits only where that is drawn, and
// the offset animates.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

void paintOffset(QPainter& painter, const PlacedView& placed) {
    const auto& offset = placed.data().as<OffsetWrapper>();
    painter.save();
    painter.translate(offset.x, offset.y);
    paintChildren(painter, placed);
    painter.restore();
}

// What it adds to the reach of what it holds.
QRectF offsetReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const auto& offset = placed.data().as<OffsetWrapper>();
    return unitedBounds(bounds, held.translated(offset.x, offset.y));
}

QPointF intoContent(const PlacedView& node, QPointF p) {
    const auto& offset = node.data().as<OffsetWrapper>();
    return p - QPointF(offset.x, offset.y);
}

QPointF offsetOf(const OffsetWrapper& offset) {
    return {offset.x, offset.y};
}

void setOffset(OffsetWrapper& offset, const QPointF& shown) {
    offset.x = shown.x();
    offset.y = shown.y();
}

void moveContent(const PlacedView& placed, QPointF& shift, QRectF&) {
    shift += offsetOf(placed.data().as<OffsetWrapper>());
}

constexpr KindHosting offsetHosting() {
    KindHosting hosting =
        animatedPayload<OffsetWrapper, QPointF, &AnimatedProperties::offset, offsetOf, setOffset>();
    hosting.enclose = moveContent;
    return hosting;
}

std::string describeOffset(const ViewData& view) {
    const auto& o = view.as<OffsetWrapper>();
    return Fields().add("x", o.x).add("y", o.y).text();
}

const KindPainter kPainter{paintOffset, offsetReach};
const KindHits kHits{.intoChildren = intoContent, .onlyThroughContent = true};
const KindHosting kHosting = offsetHosting();

}  // namespace

const KindParts kOffsetKind{layouts::kPassThrough, kPainter, &kHits, &kHosting, describeOffset};

}  // namespace zuv::kit::kinds
