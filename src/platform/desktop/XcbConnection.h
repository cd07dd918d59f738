#pragma once

// One connection of our own to an X server, named like DISPLAY (":1").
// Closed with the object; empty when the server cannot be reached.

#include <string>

#include <xcb/xcb.h>

namespace zuv::platform {

class XcbConnection {
  public:
    explicit XcbConnection(const std::string& displayName);
    ~XcbConnection();

    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    [[nodiscard]] bool isOpen() const { return connection_ != nullptr; }
    [[nodiscard]] xcb_connection_t* get() const { return connection_; }
    [[nodiscard]] xcb_window_t root() const { return root_; }
    [[nodiscard]] xcb_atom_t atom(const std::string& name) const;

  private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
};

// The display Qt draws on when it runs on X11 ("" otherwise).
[[nodiscard]] std::string qtX11DisplayName();

}  // namespace zuv::platform
