#include "ui/rendering/DescriptionCache.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/rendering/DynamicView.h"

namespace zuv::ui {
namespace {

bool sameChildren(const std::optional<ViewNode::NodeList>& last,
                  const std::optional<ViewNode::NodeList>& now) {
    if (!last || !now) return !last && !now;
    return std::equal(
        last->begin(), last->end(), now->begin(), now->end(),
        [](const Shared<ViewNode>& a, const Shared<ViewNode>& b) { return a.sameAs(b) || a == b; });
}

}  // namespace

bool describesAlike(const Shared<ViewNode>& last, const Shared<ViewNode>& now) {
    if (last.sameAs(now)) return true;
    return std::apply(
        [&](const auto&... f) {
            const auto alike = [&](const auto& field) {
                if constexpr (std::is_same_v<decltype(field.member),
                                             std::optional<ViewNode::NodeList> ViewNode::*>) {
                    return sameChildren((*last).*field.member, (*now).*field.member);
                } else {
                    return view::equality::same((*last).*field.member, (*now).*field.member);
                }
            };
            return (alike(f) && ...);
        },
        ViewNode::wireFields());
}

kit::View DescriptionCache::describe(const Shared<ViewNode>& root,
                                     const SharedEventCallback& onEvent) {
    if (onEvent != onEvent_) {
        roots_.clear();
        onEvent_ = onEvent;
    }
    DescribedNodes next;
    kit::View view = DynamicView(root, onEvent, {&roots_, &next}, "").body();
    roots_ = std::move(next);
    return view;
}

}  // namespace zuv::ui
