// A shadow draws the coverage of what it holds in its colour, blurred and
// moved, beneath it.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

void paintShadow(QPainter& painter, const PlacedView& placed) {
    const auto& shadow = placed.data().as<ShadowWrapper>();
    const double sigma = sigmaOf(shadow.radius, painter);
    Layer layer(painter, visualBounds(placed), 3 * sigma + 1);
    if (layer.isEmpty()) return;
    paintChildren(layer.painter(), placed);
    layer.finish();
    // The content's coverage in the shadow colour, blurred, moved, then the content.
    QImage cast = layer.image().copy();
    {
        QPainter tint(&cast);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(cast.rect(), placed.environment->resolve(shadow.color));
    }
    blurImage(cast, sigma);
    const QPointF shift = painter.worldTransform().map(QPointF(shadow.x, shadow.y)) -
                          painter.worldTransform().map(QPointF(0, 0));
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(layer.deviceOrigin()) + shift, cast);
    painter.restore();
    layer.composite();
}

// What it adds to the reach of what it holds.
QRectF shadowReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const auto& shadow = placed.data().as<ShadowWrapper>();
    const double spread = 2 * shadow.radius;
    return unitedBounds(
        bounds,
        held.united(
            held.translated(shadow.x, shadow.y).adjusted(-spread, -spread, spread, spread)));
}

std::string describeShadow(const ViewData& view) {
    const auto& s = view.as<ShadowWrapper>();
    return Fields()
        .add("color", s.color.describe())
        .add("radius", s.radius)
        .add("x", s.x)
        .add("y", s.y)
        .text();
}

const KindPainter kPainter{paintShadow, shadowReach};

}  // namespace

const KindParts kShadowKind{layouts::kPassThrough, kPainter, nullptr, nullptr, describeShadow};

}  // namespace zuv::kit::kinds
