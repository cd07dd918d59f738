// Wrappers that change how their content is drawn. Group effects (opacity of
// several primitives, clips to curved shapes, shadows, blurs, blend modes)
// paint the content into a layer first.

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "kit/paint/BlendModes.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"

namespace zuv::kit {
namespace {

// Blur radii are in points; the filter's standard deviation is half of one.
double sigmaOf(double radius, const QPainter& painter) {
    return radius * Layer::deviceScale(painter) / 2;
}

const PlacedView& content(const PlacedView& placed) {
    return placed.children.front();
}

void paintBackground(QPainter& painter, const PlacedView& placed) {
    if (placed.children.size() > 1) paintPlaced(painter, placed.children[1]);
    paintPlaced(painter, content(placed));
}

void paintOverlay(QPainter& painter, const PlacedView& placed) {
    paintPlaced(painter, content(placed));
    if (placed.children.size() > 1) paintPlaced(painter, placed.children[1]);
}

void paintOffset(QPainter& painter, const PlacedView& placed) {
    const auto& offset = placed.data().as<OffsetWrapper>();
    painter.save();
    painter.translate(offset.x, offset.y);
    paintChildren(painter, placed);
    painter.restore();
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

bool isSinglePrimitive(const PlacedView& placed) {
    const ViewKind kind = placed.kind();
    return kind == ViewKind::Color || kind == ViewKind::Shape || kind == ViewKind::Gradient ||
           kind == ViewKind::Image;
}

void paintOpacity(QPainter& painter, const PlacedView& placed) {
    const double opacity = std::clamp(placed.data().as<OpacityWrapper>().opacity, 0.0, 1.0);
    if (opacity == 0) return;
    if (opacity == 1) return paintChildren(painter, placed);
    if (isSinglePrimitive(content(placed))) {
        // One primitive cannot overlap itself: no layer needed.
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        paintChildren(painter, placed);
        painter.restore();
        return;
    }
    Layer layer(painter, visualBounds(placed));
    if (layer.isEmpty()) return;
    paintChildren(layer.painter(), placed);
    layer.composite(opacity);
}

void paintClip(QPainter& painter, const PlacedView& placed) {
    const Shape& shape = placed.data().as<ClipWrapper>().shape;
    if (shape.kind == ShapeKind::Rectangle) {
        painter.save();
        painter.setClipRect(placed.frame, Qt::IntersectClip);
        paintChildren(painter, placed);
        painter.restore();
        return;
    }
    // Clip paths are not antialiased; a mask on a layer gives smooth edges.
    Layer layer(painter, placed.frame, 1);
    if (layer.isEmpty()) return;
    paintChildren(layer.painter(), placed);
    QImage mask(layer.image().size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter shapePainter(&mask);
        shapePainter.setRenderHint(QPainter::Antialiasing);
        shapePainter.setTransform(layer.painter().transform());
        shapePainter.fillPath(shape.path(placed.frame), Qt::black);
    }
    // Drawn whole, so pixels outside the shape are cleared too.
    QPainter& content = layer.painter();
    content.save();
    content.resetTransform();
    content.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    content.drawImage(0, 0, mask);
    content.restore();
    layer.composite();
}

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

void paintBlur(QPainter& painter, const PlacedView& placed) {
    const auto& blur = placed.data().as<BlurWrapper>();
    const double sigma = sigmaOf(blur.radius, painter);
    if (sigma <= 0) return paintChildren(painter, placed);
    Layer layer(painter, visualBounds(placed), blur.opaque ? 0 : 3 * sigma + 1);
    if (layer.isEmpty()) return;
    paintChildren(layer.painter(), placed);
    layer.finish();
    blurImage(layer.image(), sigma);
    layer.composite();
}

void paintBlend(QPainter& painter, const PlacedView& placed) {
    const BlendMode mode = placed.data().as<BlendWrapper>().mode;
    if (mode == BlendMode::Normal) return paintChildren(painter, placed);
    Layer layer(painter, visualBounds(placed));
    if (layer.isEmpty()) return;
    paintChildren(layer.painter(), placed);
    if (const auto composition = compositionModeOf(mode)) return layer.composite(1, *composition);
    layer.finish();
    // Qt has no hue, saturation, color or luminosity mode: blend the pixels
    // ourselves where we can read them, else draw normally.
    QPaintDevice* device = painter.device();
    auto* target =
        device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    const bool readable = target && (target->format() == QImage::Format_ARGB32_Premultiplied ||
                                     target->format() == QImage::Format_ARGB32 ||
                                     target->format() == QImage::Format_RGB32);
    if (!readable) return layer.composite();
    if (painter.opacity() < 1) {
        QPainter fade(&layer.image());
        fade.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        fade.fillRect(layer.image().rect(),
                      QColor::fromRgbF(0, 0, 0, static_cast<float>(painter.opacity())));
    }
    blendNonSeparable(*target, layer.deviceOrigin(), layer.image(), mode);
}

void paintBorder(QPainter& painter, const PlacedView& placed) {
    paintChildren(painter, placed);
    const auto& border = placed.data().as<BorderWrapper>();
    if (border.width <= 0) return;
    const double half = std::min({border.width, placed.frame.width(), placed.frame.height()}) / 2;
    QPen pen(placed.environment->resolve(border.color), 2 * half, Qt::SolidLine, Qt::FlatCap,
             Qt::MiterJoin);
    painter.save();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(placed.frame.adjusted(half, half, -half, -half));
    painter.restore();
}

// What wrappers add to the reach of what they hold.
QRectF offsetReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const auto& offset = placed.data().as<OffsetWrapper>();
    return unitedBounds(bounds, held.translated(offset.x, offset.y));
}

QRectF scaleReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const auto& scale = placed.data().as<ScaleWrapper>();
    const QPointF anchor = scaleAnchor(placed);
    return unitedBounds(bounds, QTransform::fromTranslate(anchor.x(), anchor.y())
                                    .scale(scale.x, scale.y)
                                    .translate(-anchor.x(), -anchor.y())
                                    .mapRect(held));
}

QRectF shadowReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const auto& shadow = placed.data().as<ShadowWrapper>();
    const double spread = 2 * shadow.radius;
    return unitedBounds(
        bounds,
        held.united(
            held.translated(shadow.x, shadow.y).adjusted(-spread, -spread, spread, spread)));
}

QRectF blurReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const double reach = 2 * placed.data().as<BlurWrapper>().radius;
    return unitedBounds(bounds, held.adjusted(-reach, -reach, reach, reach));
}

QRectF clipReach(const PlacedView&, const QRectF& bounds, const QRectF&) {
    return bounds;
}

}  // namespace

namespace painters {

const KindPainter kBackground{paintBackground};
const KindPainter kOverlay{paintOverlay};
const KindPainter kOffset{paintOffset, offsetReach};
const KindPainter kScale{paintScale, scaleReach};
const KindPainter kOpacity{paintOpacity};
const KindPainter kClip{paintClip, clipReach};
const KindPainter kShadow{paintShadow, shadowReach};
const KindPainter kBlur{paintBlur, blurReach};
const KindPainter kBlend{paintBlend};
const KindPainter kBorder{paintBorder};

}  // namespace painters

}  // namespace zuv::kit
