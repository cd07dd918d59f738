#include "ui/rendering/handlers/ContextMenu.h"

#include <utility>
#include <vector>

#include "ui/rendering/DynamicView.h"

namespace zuv::ui {

namespace views = platform::views;

views::View applyContextMenu(views::View view, const ViewNode::NodeList* items,
                             const SharedEventCallback& onEvent) {
    if (!items || items->empty()) return view;
    std::vector<views::View> menu;
    menu.reserve(items->size());
    for (const Shared<ViewNode>& item : *items) menu.push_back(DynamicView(item, onEvent).body());
    return view.contextMenu(std::move(menu));
}

}  // namespace zuv::ui
