// A material fills what it is offered with a tint, over a blur of what lies
// below it when it blends within the window.

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint_context/PaintContext.h"
#include "kit/raster/Layer.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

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
    const double sigma = sigmaOf(kMaterialBlurRadius, painter);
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

std::string describeMaterial(const ViewData& view) {
    const auto& effect = view.as<VisualEffectContent>();
    static const char* const names[] = {"headerView",
                                        "menu",
                                        "popover",
                                        "sidebar",
                                        "fullScreenUI",
                                        "hud",
                                        "sheet",
                                        "windowBackground",
                                        "contentBackground",
                                        "underWindowBackground",
                                        "underPageBackground",
                                        "titlebar",
                                        "selection"};
    return Fields()
        .add("material", names[static_cast<int>(effect.material)])
        .add("blending", effect.withinWindow ? "withinWindow" : "behindWindow")
        .flag("emphasized", effect.emphasized)
        .add("cornerRadius", effect.cornerRadius)
        .text();
}

const KindPainter kPainter{paintVisualEffect};

}  // namespace

const KindParts kVisualEffectKind{layouts::kGreedy, kPainter, &hits::kSolid, nullptr,
                                  describeMaterial};

}  // namespace zuv::kit::kinds
