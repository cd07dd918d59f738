#pragma once

// One item of the status item's right-click menu or of a submenu.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/MenuIconConfig.h"
#include "protocol/ViewNode.h"
#include "protocol/codec/Record.h"

namespace zuv::message {

struct MenuItemConfig {
    std::string id;  // reported back when the item is chosen
    std::optional<std::string> title;
    std::optional<MenuIconConfig> icon;
    std::optional<ViewNode> content;  // shown as the item's own view instead of a plain item
    std::optional<double> height;     // of that view
    std::optional<bool> divider;      // the item is a separator line
    std::optional<std::vector<MenuItemConfig>> children;  // the submenu
    std::optional<std::string> shortcut;
    std::optional<std::string> state;  // check state word
    std::optional<std::string> badge;
    std::optional<bool> enabled;

    static constexpr auto wireFields() {
        using wire::field;
        using M = MenuItemConfig;
        return std::tuple{field("id", &M::id),
                          field("title", &M::title),
                          field("icon", &M::icon),
                          field("content", &M::content),
                          field("height", &M::height),
                          field("divider", &M::divider),
                          field("children", &M::children),
                          field("shortcut", &M::shortcut),
                          field("state", &M::state),
                          field("badge", &M::badge),
                          field("enabled", &M::enabled)};
    }
    bool operator==(const MenuItemConfig&) const = default;
};

}  // namespace zuv::message
