#include "platform/views/Host/Ghost.h"

#include "platform/views/Animation/ContentCrossfade.h"
#include "platform/views/Animation/TransitionEffect.h"

namespace zuv::platform::views {

Presentation Ghost::presentation(double now, const QRectF& container) const {
    const double shown = progress.presented(now);
    if (way == Way::OutgoingContent)
        return Presentation::faded(ContentCrossfade::at(contentTransition, shown).outgoing);
    return transitionEffect(transition, TransitionPhase::Removal, shown, view.frame, container);
}

}  // namespace zuv::platform::views
