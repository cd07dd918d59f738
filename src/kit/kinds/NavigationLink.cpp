// A press on a navigation link pushes its destination as the page its stack
// shows; the stack folds the page in.

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

PressOutcome press(const ControlPress& press) {
    if (LiveNode* node = press.node; node && !node->pushed) {
        node->pushed = true;
        node->host.localStateChanged();
    }
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kNavigationLink{.press = press};

}  // namespace zuv::kit::kinds
