#include "ui/rendering/DescriptionCache.h"

#include <utility>

#include "ui/rendering/DynamicView.h"

namespace zuv::ui {

platform::views::View DescriptionCache::describe(const Shared<ViewNode>& root,
                                                 const SharedEventCallback& onEvent) {
    if (onEvent != onEvent_) {
        roots_.clear();
        onEvent_ = onEvent;
    }
    DescribedNodes next;
    platform::views::View view = DynamicView(root, onEvent, {&roots_, &next}, "").body();
    roots_ = std::move(next);
    return view;
}

}  // namespace zuv::ui
