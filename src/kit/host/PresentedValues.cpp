#include "kit/host/PresentedValues.h"

#include "kit/host/KindHosting.h"

namespace zuv::kit {

void captureShownValues(LiveNode& node) {
    if (node.animation.values || !node.placed) return;
    const PlacedView& shown = *node.placed;
    auto values = std::make_unique<AnimatedProperties>();
    values->frame = AnimatedFrame(shown.frame);
    if (const KindHosting* hosting = hostingOf(shown.kind()); hosting && hosting->captureShown) {
        hosting->captureShown(*values, shown);
    }
    node.animation.values = std::move(values);
}

std::optional<Payload> presentedPayload(LiveNode& node, AnimationClock& clock) {
    if (!node.animation.values) return std::nullopt;
    const KindHosting* hosting = hostingOf(node.kind);
    return hosting && hosting->presented ? hosting->presented(node, clock) : std::nullopt;
}

QRectF presentedFrame(LiveNode& node, const QRectF& laidOut, AnimationClock& clock) {
    if (!node.animation.values) return laidOut;
    return follow(node.animation.values->frame, laidOut, node.animation.pending, clock);
}

}  // namespace zuv::kit
