#pragma once

// Whether we run in a Wayland session without an X display of Qt's: there
// no program may watch other programs' keys or read the screen, and the
// desktop's portals do it for us. Needs the application object.

namespace zuv::platform {

[[nodiscard]] bool needsDesktopPortals();

}  // namespace zuv::platform
