#include "kit/animation/PresentationPainter.h"

#include <QPainterPath>
#include <algorithm>

#include "kit/raster/Layer.h"

namespace zuv::kit {
namespace {

// The view with its band moved inside its frame, the rest in place or left out.
void paintRolled(QPainter& painter, const PlacedView& placed, const Roll& roll,
                 PaintFunction paintItself) {
    const QRectF& frame = placed.frame;
    const QRectF band(frame.x() + roll.from, frame.y(), roll.to - roll.from, frame.height());
    if (roll.showsRest) {
        QPainterPath rest;
        rest.addRect(visualBounds(placed));
        QPainterPath moving;
        moving.addRect(band);
        painter.save();
        painter.setClipPath(rest.subtracted(moving), Qt::IntersectClip);
        paintItself(painter, placed);
        painter.restore();
    }
    if (roll.opacity <= 0 || band.width() <= 0) return;
    painter.save();
    painter.setClipRect(band, Qt::IntersectClip);
    painter.setOpacity(painter.opacity() * std::min(roll.opacity, 1.0));
    painter.translate(0, roll.shift);
    paintItself(painter, placed);
    painter.restore();
}

}  // namespace

void paintPresented(QPainter& painter, const PlacedView& placed, const Presentation& presentation,
                    PaintFunction paintItself) {
    const Presentation shown = presentation.sanitized();
    if (shown.hides()) return;
    const double opacity = std::min(shown.opacity, 1.0);
    const auto paint = [&](QPainter& target) {
        if (shown.blend)
            return shown.blend->morph->paint(target, placed.frame, shown.blend->progress);
        if (shown.roll) return paintRolled(target, placed, *shown.roll, paintItself);
        paintItself(target, placed);
    };
    painter.save();
    painter.setTransform(shown.transform(placed.frame), true);
    if (opacity >= 1 && shown.blur <= 0) {
        paint(painter);
    } else {
        // Blur radii are in points; the filter's standard deviation is half of one.
        const double sigma = sigmaOf(shown.blur, painter);
        Layer layer(painter, visualBounds(placed), sigma > 0 ? 3 * sigma + 1 : 0);
        if (!layer.isEmpty()) {
            paint(layer.painter());
            layer.finish();
            if (sigma > 0) blurImage(layer.image(), sigma);
            layer.composite(opacity);
        }
    }
    painter.restore();
}

}  // namespace zuv::kit
