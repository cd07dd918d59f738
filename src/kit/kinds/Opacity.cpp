// An opacity fades what it holds, through a layer when its parts could
// overlap; what is faded to nothing takes no hits; its opacity animates.

#include <algorithm>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

bool isSinglePrimitive(const PlacedView& placed) {
    const ViewKind kind = placed.kind();
    return kind == ViewKind::Color || kind == ViewKind::Shape || kind == ViewKind::Gradient ||
           kind == ViewKind::Image;
}

void paintOpacity(QPainter& painter, const PlacedView& placed) {
    const double opacity = std::clamp(placed.data().as<OpacityWrapper>().opacity, 0.0, 1.0);
    if (opacity == 0) return;
    if (opacity == 1) return paintChildren(painter, placed);
    if (isSinglePrimitive(placed.content())) {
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

bool fadedOut(const PlacedView& node) {
    return !(node.data().as<OpacityWrapper>().opacity > 0);
}

double opacityOf(const OpacityWrapper& opacity) {
    return opacity.opacity;
}

void setOpacity(OpacityWrapper& opacity, const double& shown) {
    opacity.opacity = shown;
}

std::string describeOpacity(const ViewData& view) {
    return formatNumber(view.as<OpacityWrapper>().opacity);
}

const KindPainter kPainter{paintOpacity};
const KindHits kHits{.hidden = fadedOut};
const KindHosting kHosting =
    animatedPayload<OpacityWrapper, double, &AnimatedProperties::opacity, opacityOf, setOpacity>();

}  // namespace

const KindParts kOpacityKind{layouts::kPassThrough, kPainter, &kHits, &kHosting, describeOpacity};

}  // namespace zuv::kit::kinds
