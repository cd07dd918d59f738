#include "ui/rendering/DynamicViewWrappers.h"

#include <utility>

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/modifiers/AnimationNames.h"

namespace zuv::ui {

namespace views = platform::views;

views::View applyAnimationContext(views::View view, const view::AnimationContext* context,
                                  std::uint64_t nodeHash) {
    if (!context) return view;
    const views::Animation animation =
        zuvAnimation(context->animationType.value_or("default"), context->animationDuration,
                     context->animationDelay, context->springResponse, context->springDamping);
    return view.animation(animation, nodeHash);
}

views::View applyBackgroundView(views::View view, const ViewNode::NodeList* nodes,
                                const SharedEventCallback& onEvent) {
    if (!nodes || nodes->empty()) return view;
    return view.background(DynamicView(nodes->front(), onEvent).body());
}

views::View applyOverlayView(views::View view, const ViewNode::NodeList* nodes,
                             const SharedEventCallback& onEvent) {
    if (!nodes || nodes->empty()) return view;
    return view.overlay(DynamicView(nodes->front(), onEvent).body());
}

}  // namespace zuv::ui
