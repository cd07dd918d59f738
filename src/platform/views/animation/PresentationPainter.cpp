#include "platform/views/animation/PresentationPainter.h"

#include <algorithm>

#include "platform/views/paint_context/Layer.h"

namespace zuv::platform::views {

void paintPresented(QPainter& painter, const PlacedView& placed, const Presentation& presentation,
                    PaintFunction paintItself) {
    const Presentation shown = presentation.sanitized();
    if (shown.hides()) return;
    const double opacity = std::min(shown.opacity, 1.0);
    painter.save();
    painter.setTransform(shown.transform(placed.frame), true);
    if (opacity >= 1 && shown.blur <= 0) {
        paintItself(painter, placed);
    } else {
        // Blur radii are in points; the filter's standard deviation is half of one.
        const double sigma = shown.blur * Layer::deviceScale(painter) / 2;
        Layer layer(painter, visualBounds(placed), sigma > 0 ? 3 * sigma + 1 : 0);
        if (!layer.isEmpty()) {
            paintItself(layer.painter(), placed);
            layer.finish();
            if (sigma > 0) blurImage(layer.image(), sigma);
            layer.composite(opacity);
        }
    }
    painter.restore();
}

}  // namespace zuv::platform::views
