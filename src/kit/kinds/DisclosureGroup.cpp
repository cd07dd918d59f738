// A disclosure group keeps whether it is open; a press on its label row opens
// or closes it, one on its content does not.

#include <algorithm>

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/ControlGeometry.h"

namespace zuv::kit::kinds {
namespace {

void seed(LiveNode& node) {
    node.value = node.view.data().as<DisclosureContent>().expanded;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&DisclosureContent::expanded, node.valueAs<bool>());
}

PressOutcome press(const ControlPress& press) {
    if (!press.node) return PressOutcome::Passed;
    const PlacedView& placed = press.placed;
    double headerBottom = placed.frame.top() + kChevronSide;
    for (const auto& child : placed.children) {
        if (child.slot == SlotName::Label)
            headerBottom = std::max(headerBottom, child.frame.bottom());
    }
    if (press.point.y() > headerBottom) return PressOutcome::Passed;
    LiveNode& node = *press.node;
    change(node, !node.valueAs<bool>(), node.view.data().as<DisclosureContent>().onExpand);
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kDisclosureGroup{.seed = seed, .fold = fold, .press = press};

}  // namespace zuv::kit::kinds
