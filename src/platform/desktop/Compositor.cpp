#include "platform/desktop/Compositor.h"

#include <cstdlib>
#include <memory>

#include "platform/desktop/XcbConnection.h"

#include <QGuiApplication>

namespace zuv::platform {

bool x11CompositorRunning(const std::string& displayName) {
    const XcbConnection x(displayName);
    if (!x.isOpen()) return false;
    const xcb_atom_t selection = x.atom("_NET_WM_CM_S0");
    if (selection == XCB_ATOM_NONE) return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
        xcb_get_selection_owner_reply(x.get(), xcb_get_selection_owner(x.get(), selection),
                                      nullptr),
        &std::free);
    return reply && reply->owner != XCB_NONE;
}

bool compositorRunning() {
    if (QGuiApplication::platformName().startsWith("wayland")) return true;
    const std::string display = qtX11DisplayName();
    return !display.empty() && x11CompositorRunning(display);
}

}  // namespace zuv::platform
