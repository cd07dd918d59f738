#pragma once

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

// A context menu whose items are the nodes rendered like any other, each
// reporting with its own id; an absent or empty list adds no menu.
kit::View applyContextMenu(kit::View view, const ViewNode::NodeList* items,
                           const SharedEventCallback& onEvent);

}  // namespace zuv::ui
