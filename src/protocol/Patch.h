#pragma once

// One change to the shown view tree. The record only carries the values:
// what each operation does, and what it needs, belongs to the status-bar
// host that applies it. Any text reads as `op`, with any mix of the optional
// fields.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/AnyCodable.h"
#include "protocol/ViewModifier.h"
#include "protocol/ViewNode.h"
#include "protocol/codec/Record.h"

namespace zuv::message {

struct Patch {
    std::string op;                // "replace", "props", "modifiers", "remove", "insert"
    std::string id;                // the addressed node; for "insert" "<parentId>.<index>"
    std::optional<ViewNode> node;  // "replace", "insert"
    std::optional<std::map<std::string, AnyCodable>> props;    // "props"
    std::optional<std::vector<view::ViewModifier>> modifiers;  // "modifiers"

    static constexpr auto wireFields() {
        using wire::field;
        return std::tuple{field("op", &Patch::op), field("id", &Patch::id),
                          field("node", &Patch::node), field("props", &Patch::props),
                          field("modifiers", &Patch::modifiers)};
    }
};

}  // namespace zuv::message
