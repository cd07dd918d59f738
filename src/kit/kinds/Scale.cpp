// A scale resizes what it holds about its anchor; it takes hits only where
// that is drawn, and none when scaled to nothing; the factors animate.

#include <cmath>

#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::kinds {
namespace {

bool collapsed(const PlacedView& node) {
    const auto& scale = node.data().as<ScaleWrapper>();
    return scale.x == 0 || scale.y == 0 || !std::isfinite(scale.x) || !std::isfinite(scale.y);
}

QPointF intoContent(const PlacedView& node, QPointF p) {
    const auto& scale = node.data().as<ScaleWrapper>();
    const QPointF anchor = scaleAnchor(node);
    const QPointF d = p - anchor;
    return anchor + QPointF(d.x() / scale.x, d.y() / scale.y);
}

QPointF factorsOf(const ScaleWrapper& scale) {
    return {scale.x, scale.y};
}

void setFactors(ScaleWrapper& scale, const QPointF& shown) {
    scale.x = shown.x();
    scale.y = shown.y();
}

}  // namespace

const KindHits kScaleHits{
    .hidden = collapsed, .intoChildren = intoContent, .onlyThroughContent = true};

const KindHosting kScale =
    animatedPayload<ScaleWrapper, QPointF, &AnimatedProperties::scale, factorsOf, setFactors>();

}  // namespace zuv::kit::kinds
