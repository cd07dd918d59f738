#include "kit/paint_context/PaintContext.h"

#include <cmath>

namespace zuv::kit {

bool finiteRect(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

QRectF unitedBounds(const QRectF& a, const QRectF& b) {
    if (!finiteRect(b)) return a;
    return a.isNull() ? b : a.united(b);
}

QRectF visualBounds(const PlacedView& placed) {
    const QRectF bounds = finiteRect(placed.frame) ? placed.frame : QRectF();
    // Scrolling containers clip what they hold.
    if (isScroller(placed.kind())) return bounds;
    QRectF held;
    for (const auto& child : placed.children) held = unitedBounds(held, visualBounds(child));
    const auto reach = kindEntry(placed.kind()).parts.painter.reach;
    return reach ? reach(placed, bounds, held) : unitedBounds(bounds, held);
}

}  // namespace zuv::kit
