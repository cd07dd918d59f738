#include "ui/rendering/DynamicView.h"

#include <string>
#include <utility>

#include "protocol/ViewNodeEquality.h"
#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewWrappers.h"
#include "ui/rendering/handlers/ContextMenu.h"
#include "ui/rendering/handlers/InteractionHandlers.h"
#include "ui/rendering/modifiers/ZuvModifierChain.h"

namespace zuv::ui {

namespace {

using Builder = kit::View (*)(const DynamicView&);

// Expanded from the list of view types, so in their order.
#define ZUV_BUILDER_ROW(enumerator, name) &build::enumerator,
constexpr Builder kBuilders[]{ZUV_VIEW_TYPES(ZUV_BUILDER_ROW)};
#undef ZUV_BUILDER_ROW

}  // namespace

DynamicView::DynamicView(Shared<ViewNode> node, EventCallback onEvent)
    : DynamicView(std::move(node), std::make_shared<const EventCallback>(std::move(onEvent))) {}

DynamicView::DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent)
    : node_(std::move(node)), onEvent_(std::move(onEvent)) {}

DynamicView::DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent,
                         DescriptionPlaces places, std::string key)
    : node_(std::move(node)), onEvent_(std::move(onEvent)), places_(places), key_(std::move(key)) {}

kit::View DynamicView::body() const {
    if (!places_.next) return build();
    auto [place, free] = places_.next->try_emplace(key_);
    if (!free) return build();  // a sibling with the same key took the place
    std::unique_ptr<DescribedNode>& kept = place->second;
    DescribedNode* last = nullptr;
    if (places_.last) {
        if (const auto found = places_.last->find(key_); found != places_.last->end()) {
            last = found->second.get();
            if (describesAlike(last->node, node_) && allUnchanged(last->inputs)) {
                kept = std::move(found->second);
                noteBuildInputs(kept->inputs);
                return kept->view;
            }
        }
    }
    kept = std::make_unique<DescribedNode>();
    kept->node = node_;
    DynamicView builder(*this);
    builder.childPlaces_ = {last ? &last->children : nullptr, &kept->children};
    const BuildInputGathering gathering;
    kept->view = builder.build();
    kept->inputs = gathering.inputs();
    return kept->view;
}

kit::View DynamicView::build() const {
    const ViewNode& n = node();
    kit::View view = buildView();
    if (n.modifiers && !n.modifiers->empty()) {
        view = ZuvModifierChain::apply(std::move(view), *n.modifiers);
    }
    const std::uint64_t nodeHash = view::canonicalHash(n.id);
    view = applyAnimationContext(std::move(view),
                                 n.animationContext ? &*n.animationContext : nullptr, nodeHash);
    view = applyBackgroundView(std::move(view), n.backgroundViews ? &*n.backgroundViews : nullptr,
                               onEvent_);
    view = applyOverlayView(std::move(view), n.overlayViews ? &*n.overlayViews : nullptr, onEvent_);
    view = applyContextMenu(std::move(view), n.contextMenuViews ? &*n.contextMenuViews : nullptr,
                            onEvent_);
    const view::Props& props = *n.props;
    view = applyInteractionHandlers(std::move(view), props.onDrop(), props.onHover(),
                                    props.onClick(), props.tooltip(), n.id, onEvent_);
    return view.withId(n.id);
}

kit::View DynamicView::buildView() const {
    return kBuilders[std::size_t(node().type)](*this);
}

std::vector<kit::View> DynamicView::childViews() const {
    std::vector<kit::View> views;
    if (!node().children) return views;
    views.reserve(node().children->size());
    for (std::size_t i = 0; i < node().children->size(); ++i) {
        const Shared<ViewNode>& child = (*node().children)[i];
        if (!childPlaces_.next) {
            views.push_back(DynamicView(child, onEvent_).body());
            continue;
        }
        std::string key = child->id.empty() ? "#" + std::to_string(i) : child->id;
        views.push_back(DynamicView(child, onEvent_, childPlaces_, std::move(key)).body());
    }
    return views;
}

void DynamicView::send(const std::string& event) const {
    sendEvent(onEvent_, node().id, event);
}

}  // namespace zuv::ui
