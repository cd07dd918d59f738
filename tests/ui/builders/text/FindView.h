#pragma once

// Finding views of a kind in a description: depth first, children before
// slot views, wrappers included.

#include <vector>

#include "kit/Description.h"

namespace zuv::ui::testing {

inline void collectKind(const platform::views::View& view, platform::views::ViewKind kind,
                        std::vector<const platform::views::ViewData*>& found) {
    if (view.kind() == kind) found.push_back(&view.data());
    for (const auto& child : view.data().children) collectKind(child, kind, found);
    for (const auto& slot : view.data().slotViews) collectKind(slot.view, kind, found);
}

inline std::vector<const platform::views::ViewData*> viewsOfKind(const platform::views::View& view,
                                                                 platform::views::ViewKind kind) {
    std::vector<const platform::views::ViewData*> found;
    collectKind(view, kind, found);
    return found;
}

// The first view of the kind; fails the test when there is none.
inline const platform::views::ViewData& firstOfKind(const platform::views::View& view,
                                                    platform::views::ViewKind kind) {
    static const platform::views::View none;
    const auto found = viewsOfKind(view, kind);
    EXPECT_FALSE(found.empty()) << "no " << platform::views::kindName(kind) << " in\n"
                                << view.dump();
    return found.empty() ? none.data() : *found.front();
}

}  // namespace zuv::ui::testing
