#pragma once

// The one view that renders any node: the view of the node's type, then, each
// around the last, its modifiers, its animation context, its first background
// and first overlay view, its context menu and its interaction handlers. A
// step whose input is absent adds nothing, so a plain node is the bare built
// view. Children are DynamicViews again, known by their node ids.

#include <memory>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/DescriptionCache.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Views.h"

namespace zuv::ui {

class DynamicView {
  public:
    DynamicView(Shared<ViewNode> node, EventCallback onEvent);
    DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent);
    // A view that reuses what was built at its place (`key` among its
    // siblings) when its node is unchanged, and notes what it builds.
    DynamicView(Shared<ViewNode> node, SharedEventCallback onEvent, DescriptionPlaces places,
                std::string key);

    const ViewNode& node() const { return *node_; }
    // The node as shared, for what keeps it beyond the build.
    const Shared<ViewNode>& sharedNode() const { return node_; }
    const SharedEventCallback& onEvent() const { return onEvent_; }

    // The whole rendered view, known to its siblings by the node's id.
    kit::View body() const;
    // The view of the node's type alone, by the type's builder (Builders.h).
    kit::View buildView() const;
    // One DynamicView body per child, in order; none when there are no children.
    std::vector<kit::View> childViews() const;
    // Sends (node id, event) through the tree's callback.
    void send(const std::string& event) const;

  private:
    kit::View build() const;

    Shared<ViewNode> node_;
    SharedEventCallback onEvent_;
    DescriptionPlaces places_;
    std::string key_;
    // While building with places: where the children keep theirs.
    DescriptionPlaces childPlaces_;
};

}  // namespace zuv::ui
