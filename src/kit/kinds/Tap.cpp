// A press anywhere in a tap handler's frame runs it.

#include "platform/views/host/KindHosting.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
namespace {

PressOutcome press(const ControlPress& press) {
    if (press.node) fire(press.node->host, press.node->view.data().as<TapWrapper>().onTap);
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kTap{.press = press};

}  // namespace zuv::platform::views::kinds
