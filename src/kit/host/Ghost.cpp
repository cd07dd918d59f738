#include "platform/views/host/Ghost.h"

#include "platform/views/animation/ContentCrossfade.h"
#include "platform/views/animation/TransitionEffect.h"

namespace zuv::platform::views {

Presentation Ghost::presentation(double now, const QRectF& container) const {
    const double shown = progress.presented(now);
    if (way == Way::OutgoingContent && rolls(contentTransition))
        return rolling(contentTransition, shown, view, sharedEnds, true);
    if (way == Way::OutgoingContent)
        return Presentation::faded(ContentCrossfade::at(contentTransition, shown).outgoing);
    return transitionEffect(transition, TransitionPhase::Removal, shown, view.frame, container);
}

}  // namespace zuv::platform::views
