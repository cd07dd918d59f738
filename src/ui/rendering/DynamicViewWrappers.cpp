#include "ui/rendering/DynamicViewWrappers.h"

#include <utility>

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/modifiers/AnimationNames.h"

namespace zuv::ui {

kit::View applyAnimationContext(kit::View view, const view::AnimationContext* context,
                                std::uint64_t nodeHash) {
    if (!context) return view;
    const kit::Animation animation =
        zuvAnimation(context->animationType.value_or("default"), context->animationDuration,
                     context->animationDelay, context->springResponse, context->springDamping);
    return view.animation(animation, nodeHash);
}

kit::View applyBackgroundView(kit::View view, const ViewNode::NodeList* nodes,
                              const SharedEventCallback& onEvent) {
    if (!nodes || nodes->empty()) return view;
    return view.background(DynamicView(nodes->front(), onEvent).body());
}

kit::View applyOverlayView(kit::View view, const ViewNode::NodeList* nodes,
                           const SharedEventCallback& onEvent) {
    if (!nodes || nodes->empty()) return view;
    return view.overlay(DynamicView(nodes->front(), onEvent).body());
}

}  // namespace zuv::ui
