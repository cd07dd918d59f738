#pragma once

// Whether a compositing manager draws the desktop, so that a translucent
// window shows what lies behind it (a behind-window material then tints the
// desktop; without one the tint is drawn on the window alone).

#include <string>

namespace zuv::platform {

// Always under Wayland; under X11 while a client owns the display's
// "_NET_WM_CM_S0" selection; never on other platforms (offscreen).
[[nodiscard]] bool compositorRunning();

// The X11 test on a given display (":1"); false when it cannot be reached.
[[nodiscard]] bool x11CompositorRunning(const std::string& displayName);

}  // namespace zuv::platform
