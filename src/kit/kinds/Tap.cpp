// A press anywhere in a tap handler's frame runs it.

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

PressOutcome press(const ControlPress& press) {
    if (press.node) fire(press.node->host, press.node->view.data().as<TapWrapper>().onTap);
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kTap{.press = press};

}  // namespace zuv::kit::kinds
