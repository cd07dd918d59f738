#pragma once

// The right-click menu built from the driver's menu records: plain items
// with image, shortcut, check state and badge, separators, submenus, and
// rows that show a view and report only a tap on the whole row.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/MenuItemConfig.h"

#include <QMenu>

namespace zuv::ui {

struct Shortcut {
    std::string key;  // lower case; empty: no key equivalent
    bool command = false;
    bool shift = false;
    bool option = false;
    bool control = false;

    bool operator==(const Shortcut&) const = default;
};

// "shift+cmd+s" style texts, lowercased; the last part that is no modifier is the key.
Shortcut parseShortcut(const std::optional<std::string>& text);

// On this desktop command is Ctrl, control is Meta, option is Alt. None
// without a key.
QKeySequence keySequence(const Shortcut& shortcut);

// What an item holds: its id, its title and its check state word as they
// came (the action's text is escaped for display).
inline constexpr const char* kMenuItemIdProperty = "zuvMenuItemId";
inline constexpr const char* kMenuItemTitleProperty = "zuvMenuItemTitle";
inline constexpr const char* kMenuItemStateProperty = "zuvMenuItemState";
// Custom rows are this wide.
inline constexpr int kMenuRowWidth = 200;
inline constexpr double kMenuRowDefaultHeight = 22;

struct MenuHandlers {
    // A plain item chosen: the action carries the id and title.
    std::function<void(const QAction& action)> chosen;
    // A custom row tapped: its id.
    std::function<void(const std::string& id)> rowTapped;
};

std::unique_ptr<QMenu> buildSubmenu(const std::vector<message::MenuItemConfig>& items,
                                    const MenuHandlers& handlers);

}  // namespace zuv::ui
