#pragma once

// The wrapping steps of a node between its modifiers and its handlers. Each
// gives the view wrapped once more, or unchanged when its input is absent.

#include <cstdint>

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

// The context's animation for changes between renders in which `nodeHash`
// differs; a present context with no field set still animates, by default.
kit::View applyAnimationContext(kit::View view, const view::AnimationContext* context,
                                std::uint64_t nodeHash);

// Only the first node of each list is shown, centred behind or over the view.
kit::View applyBackgroundView(kit::View view, const ViewNode::NodeList* nodes,
                              const SharedEventCallback& onEvent);
kit::View applyOverlayView(kit::View view, const ViewNode::NodeList* nodes,
                           const SharedEventCallback& onEvent);

}  // namespace zuv::ui
