// A compositing manager is known by its ownership of the "_NET_WM_CM_S0"
// selection on a private X server.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/Compositor.h"
#include "platform/desktop/XcbConnection.h"
#include "support/XvfbServer.h"

namespace zuv::platform {
namespace {

// A client that claims the selection, as a compositing manager does, until it goes.
class FakeCompositor {
  public:
    explicit FakeCompositor(const std::string& display) : x_(display) {
        if (!x_.isOpen()) return;
        const std::string name = "_NET_WM_CM_S0";
        const auto cookie = xcb_intern_atom(x_.get(), 0, uint16_t(name.size()), name.data());
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(x_.get(), cookie, nullptr);
        const xcb_window_t window = xcb_generate_id(x_.get());
        xcb_create_window(x_.get(), XCB_COPY_FROM_PARENT, window, x_.root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Claimed again until the server names us its owner, so the claim
        // has reached the server before anyone asks.
        for (int attempt = 0; attempt < 50 && !claimed_; ++attempt) {
            xcb_set_selection_owner(x_.get(), window, atom->atom, XCB_CURRENT_TIME);
            claimed_ = owns(window, atom->atom);
        }
        std::free(atom);
    }

    [[nodiscard]] bool claimed() const { return claimed_; }

    bool owns(xcb_window_t window, xcb_atom_t selection) const {
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            x_.get(), xcb_get_selection_owner(x_.get(), selection), nullptr);
        const bool owned = reply && reply->owner == window;
        std::free(reply);
        return owned;
    }

  private:
    XcbConnection x_;
    bool claimed_ = false;
};

TEST(Compositor, KnownWhileTheSelectionIsOwned) {
    testing::XvfbServer x("320x240x24");
    if (!x.isRunning()) GTEST_SKIP() << "no Xvfb";
    EXPECT_FALSE(x11CompositorRunning(x.display()));
    {
        FakeCompositor compositor(x.display());
        if (!compositor.claimed()) GTEST_SKIP() << "the stand-in could not claim the selection";
        EXPECT_TRUE(x11CompositorRunning(x.display()));
    }
    EXPECT_FALSE(x11CompositorRunning(x.display()));
    EXPECT_FALSE(x11CompositorRunning(":999"));
}

TEST(Compositor, NoneOffscreen) {
    EXPECT_FALSE(compositorRunning());
}

}  // namespace
}  // namespace zuv::platform
