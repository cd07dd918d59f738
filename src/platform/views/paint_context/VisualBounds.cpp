#include "platform/views/paint_context/PaintContext.h"

#include <cmath>

#include "platform/views/layout/PreparedText.h"

namespace zuv::platform::views {

bool finiteRect(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

namespace {

QRectF unite(const QRectF& a, const QRectF& b) {
    if (!finiteRect(b)) return a;
    return a.isNull() ? b : a.united(b);
}

}  // namespace

QRectF visualBounds(const PlacedView& placed) {
    QRectF bounds = finiteRect(placed.frame) ? placed.frame : QRectF();
    if (placed.kind() == ViewKind::Text && placed.prepared) {
        const auto& text = static_cast<const PreparedText&>(*placed.prepared);
        bounds = unite(bounds, QRectF(placed.frame.topLeft(), text.size()));
    }
    // Scrolling containers clip what they hold.
    if (isScroller(placed.kind())) return bounds;
    QRectF inner;
    for (const auto& child : placed.children) inner = unite(inner, visualBounds(child));
    switch (placed.kind()) {
        case ViewKind::Offset: {
            const auto& offset = placed.data().as<OffsetWrapper>();
            inner.translate(offset.x, offset.y);
            break;
        }
        case ViewKind::Scale: {
            const auto& scale = placed.data().as<ScaleWrapper>();
            const QPointF anchor(placed.frame.x() + placed.frame.width() * scale.anchor.x,
                                 placed.frame.y() + placed.frame.height() * scale.anchor.y);
            inner = QTransform::fromTranslate(anchor.x(), anchor.y())
                        .scale(scale.x, scale.y)
                        .translate(-anchor.x(), -anchor.y())
                        .mapRect(inner);
            break;
        }
        case ViewKind::Shadow: {
            const auto& shadow = placed.data().as<ShadowWrapper>();
            inner = inner.united(inner.translated(shadow.x, shadow.y)
                                     .adjusted(-2 * shadow.radius, -2 * shadow.radius,
                                               2 * shadow.radius, 2 * shadow.radius));
            break;
        }
        case ViewKind::Blur: {
            const double reach = 2 * placed.data().as<BlurWrapper>().radius;
            inner.adjust(-reach, -reach, reach, reach);
            break;
        }
        case ViewKind::ClipShape:
            return bounds;
        default:
            break;
    }
    return unite(bounds, inner);
}

}  // namespace zuv::platform::views
