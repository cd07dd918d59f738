#pragma once

// A node's modifier list turned into view-kit wrappers: applied in list order,
// so the first modifier is the innermost and the last the outermost.

#include <vector>

#include "protocol/ViewModifier.h"

// Qt last: its keyword macros clash with our names.
#include "kit/Description.h"

namespace zuv::ui {

struct ZuvModifierChain {
    static kit::View apply(kit::View content, const std::vector<view::ViewModifier>& modifiers);
};

}  // namespace zuv::ui
