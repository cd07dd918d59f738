// A press anywhere in a tap handler's frame runs it.

#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

PressOutcome press(const ControlPress& press) {
    if (press.node) fire(press.node->host, press.node->view.data().as<TapWrapper>().onTap);
    return PressOutcome::Taken;
}

const KindHosting kHosting{.press = press};

}  // namespace

const KindParts kTapKind{layouts::kPassThrough, painters::kChildren, &hits::kControl, &kHosting};

}  // namespace zuv::kit::kinds
