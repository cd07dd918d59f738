#include "platform/desktop/XcbConnection.h"

#include <cstdlib>
#include <memory>

#include <QGuiApplication>

namespace zuv::platform {

XcbConnection::XcbConnection(const std::string& displayName) {
    if (displayName.empty()) return;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(displayName.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        return;
    }
    connection_ = connection;
    root_ = screens.data->root;
}

XcbConnection::~XcbConnection() {
    if (connection_ != nullptr) xcb_disconnect(connection_);
}

xcb_atom_t XcbConnection::atom(const std::string& name) const {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_,
                              xcb_intern_atom(connection_, 1, uint16_t(name.size()), name.data()),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::string qtX11DisplayName() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const char* display = std::getenv("DISPLAY");
    return display != nullptr ? display : "";
}

}  // namespace zuv::platform
