// An offset moves what it holds; it takes hits only where that is drawn, and
// the offset animates.

#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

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

}  // namespace

const KindHits kOffsetHits{.intoChildren = intoContent, .onlyThroughContent = true};

const KindHosting kOffset = offsetHosting();

}  // namespace zuv::kit::kinds
