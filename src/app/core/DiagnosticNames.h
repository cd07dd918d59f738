#pragma once

// How message parts are named in diagnostic lines.

#include <string>
#include <variant>

#include "protocol/MenuIconConfig.h"
#include "protocol/ViewNode.h"

namespace zuv {

// A root node's view type, by its wire name.
inline std::string rootViewType(const ViewNode& node) {
    return std::string(view::nameOf(node.type));
}

// A status icon: its symbol name for the name form, "view" for an icon drawn
// from a view node, else "configured symbol".
inline std::string statusIconDescription(const message::MenuIconConfig& icon) {
    if (const auto* name = std::get_if<std::string>(&icon.form)) return *name;
    if (std::holds_alternative<ViewNode>(icon.form)) return "view";
    return "configured symbol";
}

}  // namespace zuv
