// A blur draws what it holds through a blur filter; an opaque one keeps the
// blur within what it holds.

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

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

// What it adds to the reach of what it holds.
QRectF blurReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    const double reach = 2 * placed.data().as<BlurWrapper>().radius;
    return unitedBounds(bounds, held.adjusted(-reach, -reach, reach, reach));
}

std::string describeBlur(const ViewData& view) {
    const auto& b = view.as<BlurWrapper>();
    return Fields().add("radius", b.radius).flag("opaque", b.opaque).text();
}

const KindPainter kPainter{paintBlur, blurReach};

}  // namespace

const KindParts kBlurKind{layouts::kPassThrough, kPainter, nullptr, nullptr, describeBlur};

}  // namespace zuv::kit::kinds
