// A scale resizes what it holds about its anchor; it takes hits only where
// that is drawn, and none when scaled to nothing; the factors animate.

#include <cmath>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

// The point a scale wrapper scales what it holds about.
QPointF scaleAnchor(const PlacedView& scale) {
    const UnitPoint anchor = scale.data().as<ScaleWrapper>().anchor;
    const QRectF& frame = scale.frame;
    return {frame.x() + frame.width() * anchor.x, frame.y() + frame.height() * anchor.y};
}

void paintScale(QPainter& painter, const PlacedView& placed) {
    const auto& scale = placed.data().as<ScaleWrapper>();
    // A zero scale collapses the content to nothing.
    if (scale.x == 0 || scale.y == 0) return;
    const QPointF anchor = scaleAnchor(placed);
    painter.save();
    painter.translate(anchor);
    painter.scale(scale.x, scale.y);
    painter.translate(-anchor);
    paintChildren(painter, placed);
    painter.restore();
}

// What it adds to the reach of what it holds.
QRectF scaleReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const auto& scale = placed.data().as<ScaleWrapper>();
    const QPointF anchor = scaleAnchor(placed);
    return unitedBounds(bounds, QTransform::fromTranslate(anchor.x(), anchor.y())
                                    .scale(scale.x, scale.y)
                                    .translate(-anchor.x(), -anchor.y())
                                    .mapRect(held));
}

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

std::string describeScale(const ViewData& view) {
    const auto& s = view.as<ScaleWrapper>();
    return Fields().add("x", s.x).add("y", s.y).add("anchor", describe(s.anchor)).text();
}

const KindPainter kPainter{paintScale, scaleReach};
const KindHits kHits{.hidden = collapsed, .intoChildren = intoContent, .onlyThroughContent = true};
const KindHosting kHosting =
    animatedPayload<ScaleWrapper, QPointF, &AnimatedProperties::scale, factorsOf, setFactors>();

}  // namespace

const KindParts kScaleKind{layouts::kPassThrough, kPainter, &kHits, &kHosting, describeScale};

}  // namespace zuv::kit::kinds
