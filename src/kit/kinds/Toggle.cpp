// A toggle keeps whether it is on; a press flips it.

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

void seed(LiveNode& node) {
    node.value = node.view.data().as<ToggleContent>().isOn;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&ToggleContent::isOn, node.valueAs<bool>());
}

PressOutcome press(const ControlPress& press) {
    if (LiveNode* node = press.node)
        change(*node, !node->valueAs<bool>(), node->view.data().as<ToggleContent>().onChange);
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kToggle{.seed = seed, .fold = fold, .press = press};

}  // namespace zuv::kit::kinds
