#include "platform/views/paint/ViewPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/views/animation/PresentationPainter.h"
#include "platform/views/layout/LayoutEngine.h"
#include "platform/views/layout/PreparedText.h"
#include "platform/views/paint/PaintContext.h"

namespace zuv::platform::views {
namespace {

bool finiteRect(const QRectF& rect) {
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

QRectF unite(const QRectF& a, const QRectF& b) {
    if (!finiteRect(b)) return a;
    return a.isNull() ? b : a.united(b);
}

// The presentations of the pass in progress (animations), if it has any.
thread_local const PresentationMap* activePresentations = nullptr;

void paintItself(QPainter& painter, const PlacedView& placed) {
    const ViewKind kind = placed.kind();
    PaintFunction paint = isWrapper(kind) ? wrapperPainter(kind) : controlPainter(kind);
    if (!paint) paint = leafPainter(kind);
    paint(painter, placed);
}

}  // namespace

void paintChildren(QPainter& painter, const PlacedView& placed) {
    for (const auto& child : placed.children) paintPlaced(painter, child);
}

void paintPlaced(QPainter& painter, const PlacedView& placed) {
    if (!finiteRect(placed.frame)) return;
    if (activePresentations) {
        const auto found = activePresentations->find(&placed);
        if (found != activePresentations->end())
            return paintPresented(painter, placed, found->second, paintItself);
    }
    paintItself(painter, placed);
}

QRectF visualBounds(const PlacedView& placed) {
    QRectF bounds = finiteRect(placed.frame) ? placed.frame : QRectF();
    if (placed.kind() == ViewKind::Text && placed.prepared) {
        const auto& text = static_cast<const PreparedText&>(*placed.prepared);
        bounds = unite(bounds, QRectF(placed.frame.topLeft(), text.size()));
    }
    // Scrolling containers clip what they hold.
    if (placed.kind() == ViewKind::ScrollView || placed.kind() == ViewKind::List ||
        placed.kind() == ViewKind::Form) {
        return bounds;
    }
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

void ViewPainter::paint(QPainter& painter, const PlacedView& root,
                        const PresentationMap* presentations) {
    const PresentationMap* const outer = std::exchange(activePresentations, presentations);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paintPlaced(painter, root);
    painter.restore();
    activePresentations = outer;
}

QImage renderToImage(const View& view, QSizeF size, const Environment& environment, double scale) {
    // Hostile sizes and scales still give a bounded image.
    constexpr double kMaxSide = 8192;
    const double s = std::isfinite(scale) && scale > 0 ? scale : 1;
    auto side = [&](double length) {
        const double pixels = length * s;
        return std::isfinite(pixels)
                   ? static_cast<int>(std::clamp(std::ceil(pixels), 1.0, kMaxSide))
                   : 1;
    };
    const QSize pixels(side(size.width()), side(size.height()));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const PlacedView placed = LayoutEngine(environment).layout(view, size);
    QPainter painter(&image);
    painter.scale(s, s);
    ViewPainter::paint(painter, placed);
    return image;
}

}  // namespace zuv::platform::views
