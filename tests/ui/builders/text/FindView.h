#pragma once

// Finding views of a kind in a description: depth first, children before
// slot views, wrappers included.

#include <vector>

#include "kit/Description.h"

namespace zuv::ui::testing {

inline void collectKind(const kit::View& view, kit::ViewKind kind,
                        std::vector<const kit::ViewData*>& found) {
    if (view.kind() == kind) found.push_back(&view.data());
    for (const auto& child : view.data().children) collectKind(child, kind, found);
    for (const auto& slot : view.data().slotViews) collectKind(slot.view, kind, found);
}

inline std::vector<const kit::ViewData*> viewsOfKind(const kit::View& view, kit::ViewKind kind) {
    std::vector<const kit::ViewData*> found;
    collectKind(view, kind, found);
    return found;
}

// The first view of the kind; fails the test when there is none.
inline const kit::ViewData& firstOfKind(const kit::View& view, kit::ViewKind kind) {
    static const kit::View none;
    const auto found = viewsOfKind(view, kind);
    EXPECT_FALSE(found.empty()) << "no " << kit::kindName(kind) << " in\n" << view.dump();
    return found.empty() ? none.data() : *found.front();
}

}  // namespace zuv::ui::testing
