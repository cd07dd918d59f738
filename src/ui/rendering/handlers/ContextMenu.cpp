#include "ui/rendering/handlers/ContextMenu.h"

#include <utility>
#include <vector>

#include "ui/rendering/DynamicView.h"

namespace zuv::ui {

kit::View applyContextMenu(kit::View view, const ViewNode::NodeList* items,
                           const SharedEventCallback& onEvent) {
    if (!items || items->empty()) return view;
    std::vector<kit::View> menu;
    menu.reserve(items->size());
    for (const Shared<ViewNode>& item : *items) menu.push_back(DynamicView(item, onEvent).body());
    return view.contextMenu(std::move(menu));
}

}  // namespace zuv::ui
