// A click on a linked run of a text opens its address, and the pointer
// shows a hand over it; elsewhere, or while disabled, the text passes the
// click on to the views below.

#include "kit/host/HostServices.h"
#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/PreparedText.h"

namespace zuv::kit::kinds {
namespace {

// The link under `point`; none while disabled.
std::string linkUnder(const PlacedView& placed, QPointF point) {
    if (!placed.prepared || placed.environment->disabled) return {};
    return static_cast<const PreparedText&>(*placed.prepared)
        .linkAt(point - placed.frame.topLeft());
}

PressOutcome press(const ControlPress& press) {
    const std::string link = linkUnder(press.placed, press.point);
    if (link.empty()) return PressOutcome::Passed;
    if (const auto& open = hostServices().openLink) open(link);
    return PressOutcome::Taken;
}

// A hand over what a click would open.
std::optional<Qt::CursorShape> cursor(const PlacedView& placed, QPointF point) {
    if (linkUnder(placed, point).empty()) return std::nullopt;
    return Qt::PointingHandCursor;
}

}  // namespace

// Disabled text must not swallow a click meant for an enabled handler below.
const KindHosting kText{.press = press, .cursor = cursor, .pressedWhenDisabled = true};

}  // namespace zuv::kit::kinds
