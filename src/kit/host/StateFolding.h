#pragma once

// The description as the host shows it: local values folded into the
// controls, hosted fields left to their widgets, a pushed page in place of
// its navigation stack's root, and animated values as `clock` shows them now.
// Unchanged subtrees stay shared.

#include <unordered_map>

#include "kit/animation/AnimationClock.h"
#include "kit/host/LiveNode.h"

namespace zuv::kit {

// From the views of the shown description to the live nodes they came from.
using LiveIndex = std::unordered_map<const ViewData*, LiveNode*>;

// Sets `effective` on every node below `root` and returns the root's; each
// shown view is one object, so `index` names exactly one node per view.
View foldLocalState(LiveNode& root, LiveIndex& index, AnimationClock& clock);

}  // namespace zuv::kit
