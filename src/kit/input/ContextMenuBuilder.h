#pragma once

// A context menu whose items are ordinary views: a button becomes an action
// with its label's text and image that runs the button's action, a divider a
// separator, a text a quiet entry, and any other view an entry showing it drawn.

#include <QMenu>
#include <functional>
#include <memory>
#include <vector>

#include "kit/Description.h"
#include "kit/Environment.h"

namespace zuv::kit {

// The items of a context-menu wrapper, in order.
std::vector<View> contextMenuItems(const ViewData& wrapper);

// Runs a chosen item's action; the menu's owner may refuse once it is gone.
using MenuActionRunner = std::function<void(const std::function<void()>& action)>;

// Items are drawn under `environment`; one that is disabled there, or by a
// wrapper of its own, cannot be chosen. Without a runner, actions run at once.
std::unique_ptr<QMenu> buildContextMenu(const std::vector<View>& items,
                                        const Environment& environment = {},
                                        QWidget* parent = nullptr, MenuActionRunner runner = {});

}  // namespace zuv::kit
