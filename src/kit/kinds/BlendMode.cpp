// A blend mode composites what it holds onto what lies below with that mode.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/BlendModes.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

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

std::string describeBlend(const ViewData& view) {
    return describe(view.as<BlendWrapper>().mode);
}

const KindPainter kPainter{paintBlend};

}  // namespace

const KindParts kBlendModeKind{layouts::kPassThrough, kPainter, nullptr, nullptr, describeBlend};

}  // namespace zuv::kit::kinds
