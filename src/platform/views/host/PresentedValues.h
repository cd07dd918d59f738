#pragma once

// The values a live node shows while they animate: its frame, and the offset,
// opacity, scale or colour its own description carries. Each moves to its new
// target with the animation of the render that changed it, or jumps when that
// render had none; a value whose target stays keeps running.

#include <QRectF>
#include <optional>

#include "platform/views/animation/AnimationClock.h"
#include "platform/views/host/LiveNode.h"

namespace zuv::platform::views {

// Before the layout of a render that animates the node: starts its values
// from what it showed last (nothing when it was not shown).
void captureShownValues(LiveNode& node);

// The node's own payload with its animated value as shown now; nothing when
// it shows its description's value.
std::optional<Payload> presentedPayload(LiveNode& node, AnimationClock& clock);

// The frame shown now for a node laid out at `laidOut`.
QRectF presentedFrame(LiveNode& node, const QRectF& laidOut, AnimationClock& clock);

}  // namespace zuv::platform::views
