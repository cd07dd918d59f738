#pragma once

// How render and patch messages become a new tree. Trees are values: every
// function here builds new nodes and never changes the ones it is given.

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "protocol/AnyCodable.h"
#include "protocol/Patch.h"
#include "protocol/ViewNode.h"

namespace zuv::ui {

// A node hit by "remove" takes this id; children lists drop it whenever a
// patch walks them.
inline constexpr std::string_view kRemovedNodeId = "__removed__";

// The node that takes `node`'s place after `patch`. The "props" fallback
// line goes to `out`.
ViewNode applyPatch(const message::Patch& patch, const ViewNode& node, std::ostream& out);

// The whole new property record the map states, read through its JSON form;
// the old record (and a line on `out`) when that fails.
Shared<view::Props> mergeProps(const Shared<view::Props>& old,
                               const std::map<std::string, AnyCodable>& values, std::ostream& out);

// The parent an "insert" aims at: its id up to the last dot (empty without one).
std::string_view insertParentId(std::string_view patchId);

// The insert position in "<parentId>.<position>"; none unless the position
// is a decimal integer (an optional sign, then ASCII digits) within 64 bits.
std::optional<std::int64_t> extractIndex(std::string_view patchId, std::string_view parentId);

// The arguments of the first "animation" modifier, depth first in document
// order (a node's own modifiers before its children's); none without one.
const view::ViewModifier::ModifierArgs* findAnimation(const ViewNode& node);

}  // namespace zuv::ui
