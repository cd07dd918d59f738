// What is faded to nothing takes no hits; its opacity animates.

#include "platform/views/host/PresentedValues.h"
#include "platform/views/input/KindHits.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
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

}  // namespace zuv::platform::views::kinds
