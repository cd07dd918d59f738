// What is faded to nothing takes no hits; its opacity animates.

#include "kit/host/PresentedValues.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

bool fadedOut(const PlacedView& node) {
    return !(node.data().as<OpacityWrapper>().opacity > 0);
}

double opacityOf(const OpacityWrapper& opacity) {
    return opacity.opacity;
}

void setOpacity(OpacityWrapper& opacity, const double& shown) {
    opacity.opacity = shown;
}

}  // namespace

const KindHits kOpacityHits{.hidden = fadedOut};

const KindHosting kOpacity =
    animatedPayload<OpacityWrapper, double, &AnimatedProperties::opacity, opacityOf, setOpacity>();

}  // namespace zuv::kit::kinds
