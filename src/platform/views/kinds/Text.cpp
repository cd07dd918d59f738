// A click on a linked run of a text opens its address; elsewhere, or while
// disabled, the text passes the click on to the views below.

#include "platform/desktop/ExternalLinks.h"
#include "platform/views/host/KindHosting.h"
#include "platform/views/kinds/KindHooks.h"
#include "platform/views/layout/PreparedText.h"

namespace zuv::platform::views::kinds {
namespace {

PressOutcome press(const ControlPress& press) {
    const PlacedView& placed = press.placed;
    if (!placed.prepared || placed.environment->disabled) return PressOutcome::Passed;
    const std::string link = static_cast<const PreparedText&>(*placed.prepared)
                                 .linkAt(press.point - placed.frame.topLeft());
    if (link.empty()) return PressOutcome::Passed;
    openAddress(link);
    return PressOutcome::Taken;
}

}  // namespace

// Disabled text must not swallow a click meant for an enabled handler below.
const KindHosting kText{.press = press, .pressedWhenDisabled = true};

}  // namespace zuv::platform::views::kinds
