// A press on a button runs its action, even on a button drawn without a live
// node behind it.

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

PressOutcome press(const ControlPress& press) {
    if (press.node)
        fire(press.node->host, press.node->view.data().as<ButtonContent>().action);
    else if (const auto action = press.placed.data().as<ButtonContent>().action)
        action();
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kButton{.press = press};

}  // namespace zuv::kit::kinds
