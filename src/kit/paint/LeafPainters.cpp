// Leaves draw themselves; containers draw what they hold.

#include <QPainterPath>
#include <QPen>
#include <array>
#include <cmath>

#include "kit/KindEntry.h"
#include "kit/layout/PreparedText.h"
#include "kit/paint/GradientBrush.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"
#include "kit/paint/Separator.h"
#include "kit/raster/Layer.h"
#include "kit/symbols/SymbolPainter.h"

namespace zuv::kit {
namespace {

const Environment& envOf(const PlacedView& placed) {
    return *placed.environment;
}

void paintNothing(QPainter&, const PlacedView&) {}

void paintText(QPainter& painter, const PlacedView& placed) {
    if (!placed.prepared) return;
    static_cast<const PreparedText&>(*placed.prepared).draw(painter, placed.frame.topLeft());
}

// Text may run past its frame.
QRectF textReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    if (!placed.prepared) return unitedBounds(bounds, held);
    const auto& text = static_cast<const PreparedText&>(*placed.prepared);
    return unitedBounds(unitedBounds(bounds, QRectF(placed.frame.topLeft(), text.size())), held);
}

void paintImage(QPainter& painter, const PlacedView& placed) {
    const auto& image = placed.data().as<ImageContent>();
    if (!image.symbolName.empty()) {
        paintSymbol(painter, placed.frame, image.symbolName,
                    envOf(placed).resolve(envOf(placed).foregroundColor()),
                    {.mode = image.symbolRenderingMode.value_or(SymbolRenderingMode::Monochrome),
                     .secondary = std::nullopt,
                     .weight = image.symbolWeight.value_or(FontWeight::Regular)});
        return;
    }
    if (!image.picture || image.picture->isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image.interpolation);
    painter.drawImage(placed.frame, *image.picture);
    painter.restore();
}

void paintColor(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, envOf(placed).resolve(placed.data().as<ColorContent>().color));
}

void paintGradient(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, gradientBrush(placed.data().as<GradientContent>().fill,
                                                 placed.frame, envOf(placed)));
}

void paintShape(QPainter& painter, const PlacedView& placed) {
    const auto& content = placed.data().as<ShapeContent>();
    const Environment& env = envOf(placed);
    const QRectF& frame = placed.frame;
    const bool rotated = content.rotationDegrees != 0;
    if (rotated) {
        painter.save();
        painter.translate(frame.center());
        painter.rotate(content.rotationDegrees);
        painter.translate(-frame.center());
    }
    const QPainterPath outline = content.shape.path(frame);
    if (content.fill) painter.fillPath(outline, fillBrush(*content.fill, frame, env));
    if (content.stroke && content.stroke->width > 0) {
        QPen pen(env.resolve(content.stroke->color.value_or(env.foregroundColor())),
                 content.stroke->width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(trimmedPath(outline, content.trimFrom, content.trimTo), pen);
    }
    if (rotated) painter.restore();
}

// Cells first, then section headers and footers, which may be pinned over them.
void paintLazyGrid(QPainter& painter, const PlacedView& placed) {
    for (const bool spanning : {false, true}) {
        for (const auto& child : placed.children) {
            if (child.slot.has_value() == spanning) paintPlaced(painter, child);
        }
    }
}

void paintDivider(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, kSeparator);
}

void paintNative(QPainter& painter, const PlacedView& placed) {
    const auto& native = placed.data().as<NativeContent>();
    if (native.drawing) {
        painter.save();
        painter.setClipRect(placed.frame, Qt::IntersectClip);
        native.drawing->paint(painter, placed.frame, envOf(placed));
        paintChildren(painter, placed);
        painter.restore();
        return;
    }
    // The host puts a native widget here; until then a quiet placeholder.
    painter.fillRect(placed.frame, QColor::fromRgbF(0, 0, 0, 0.05f));
}

QColor materialColor(Material material) {
    static constexpr std::array<float, 13> lightness{0.94f, 0.96f, 0.97f, 0.92f, 0.95f, 0.2f, 0.97f,
                                                     0.93f, 1.0f,  0.9f,  0.88f, 0.93f, 0.45f};
    const float l = lightness[static_cast<std::size_t>(material)];
    return material == Material::Selection ? QColor::fromRgbF(0, 0.478f, 1, 0.35f)
                                           : QColor::fromRgbF(l, l, l, 0.82f);
}

// How far a material blurs what lies below it, in points.
constexpr double kMaterialBlurRadius = 24;

// What the window already drew under `area` (device pixels), blurred and drawn
// back. Only an image device can be read; elsewhere the tint stands alone.
void blurWhatLiesBelow(QPainter& painter, const QRect& area) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return;
    const QImage& target = *static_cast<const QImage*>(device);
    const QRect shown = area & target.rect();
    if (shown.isEmpty()) return;
    const double sigma = kMaterialBlurRadius * Layer::deviceScale(painter) / 2;
    // Read around the area too, so its edges blur with their surroundings, not with nothing.
    const int margin = static_cast<int>(std::ceil(3 * sigma));
    const QRect source = shown.adjusted(-margin, -margin, margin, margin) & target.rect();
    QImage below = target.copy(source);
    below.setDevicePixelRatio(1);
    blurImage(below, sigma);
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(shown.topLeft(), below, shown.translated(-source.topLeft()));
    painter.restore();
}

void paintVisualEffect(QPainter& painter, const PlacedView& placed) {
    const auto& effect = placed.data().as<VisualEffectContent>();
    QColor color = materialColor(effect.material);
    if (effect.emphasized) color.setAlphaF(std::min(1.0f, color.alphaF() + 0.1f));
    const double radius = effect.cornerRadius.value_or(0);
    QPainterPath outline;
    outline.addRoundedRect(placed.frame, radius, radius);
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    if (effect.withinWindow) {
        blurWhatLiesBelow(painter, painter.worldTransform().mapRect(placed.frame).toAlignedRect());
    }
    painter.fillPath(outline, color);
    painter.restore();
}

}  // namespace

namespace painters {

const KindPainter kNothing{paintNothing};
const KindPainter kChildren{paintChildren};
const KindPainter kText{paintText, textReach};
const KindPainter kImage{paintImage};
const KindPainter kColor{paintColor};
const KindPainter kShape{paintShape};
const KindPainter kGradient{paintGradient};
const KindPainter kDivider{paintDivider};
const KindPainter kLazyGrid{paintLazyGrid};
const KindPainter kNative{paintNative};
const KindPainter kVisualEffect{paintVisualEffect};

}  // namespace painters

}  // namespace zuv::kit
