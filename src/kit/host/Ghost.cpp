#include "kit/host/Ghost.h"

#include "kit/animation/ContentCrossfade.h"
#include "kit/animation/TransitionEffect.h"

namespace zuv::kit {

Presentation Ghost::presentation(double now, const QRectF& container) const {
    const double shown = progress.presented(now);
    if (way == Way::OutgoingContent && rolls(contentTransition))
        return rolling(contentTransition, shown, view, sharedEnds, true);
    if (way == Way::OutgoingContent)
        return Presentation::faded(ContentCrossfade::at(contentTransition, shown).outgoing);
    return transitionEffect(transition, TransitionPhase::Removal, shown, view.frame, container);
}

}  // namespace zuv::kit
