// Hotkeys of the real runtime on a private X server: a registered
// combination pressed while another program has the focus is reported once
// and still reaches that program; other keys leave no trace.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <xcb/xcb.h>

#include "ServiceRuntimeFixture.h"
#include "support/RunProgram.h"
#include "support/XvfbServer.h"

namespace zuv::testing {
namespace {

using nlohmann::json;

// A window of another X client that has the keyboard focus and counts the
// key presses it receives.
class FocusedWindow {
  public:
    explicit FocusedWindow(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 100, 100,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                          &events);
        xcb_map_window(connection_, window_);
        xcb_aux_sync();
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~FocusedWindow() { xcb_disconnect(connection_); }

    int keyPresses() {
        int count = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) ++count;
            free(event);
        }
        return count;
    }

  private:
    void xcb_aux_sync() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    xcb_connection_t* connection_;
    xcb_window_t window_ = XCB_NONE;
};

class HotkeysEndToEndTest : public ServiceRuntimeFixture {
  protected:
    void SetUp() override {
        if (!x_.isRunning()) GTEST_SKIP() << "Xvfb is not available";
        if (runProgram({"which", "xdotool"}).exitStatus != 0) GTEST_SKIP() << "no xdotool";
        launch({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", x_.display()}});
    }

    void press(const std::string& keys) {
        const auto result = runProgram({"env", "DISPLAY=" + x_.display(), "xdotool", "key", keys});
        ASSERT_EQ(result.exitStatus, 0) << result.output;
    }

    std::optional<json> nextFrame(std::chrono::milliseconds timeout) {
        const auto body = driver->readFrame(timeout);
        if (!body) return std::nullopt;
        return json::from_msgpack(*body);
    }

    XvfbServer x_{"640x480x24"};
};

TEST_F(HotkeysEndToEndTest, ARegisteredCombinationIsReportedOnceAndStillReachesTheFocusedProgram) {
    FocusedWindow other(x_.display());
    driver->sendFrame(
        Mp::map({{"type", "render"},
                 {"payload", Mp::map({{"hotkeys", Mp::list({"cmd+shift+k", "opt+1"})}})}})
            .bytes());
    ASSERT_TRUE(runtime->waitForOutput("\"Registered hotkeys:\" [\"cmd+shift+k\", \"opt+1\"]\n"))
        << runtime->output();

    press("super+shift+k");
    EXPECT_EQ(nextFrame(std::chrono::seconds(10)),
              json::parse(R"({"type": "event", "nodeId": "hotkey",
                              "event": "hotkey:cmd+shift+k"})"));
    press("alt+1");
    EXPECT_EQ(nextFrame(std::chrono::seconds(10)),
              json::parse(R"({"type": "event", "nodeId": "hotkey", "event": "hotkey:opt+1"})"));

    // An unregistered key: nothing sent, nothing written.
    press("ctrl+q");
    EXPECT_EQ(nextFrame(std::chrono::milliseconds(700)), std::nullopt);
    EXPECT_EQ(runtime->output().find("ctrl+q"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Each press of the three: its modifier keys and its key.
    EXPECT_EQ(other.keyPresses(), 7);
    quit();
}

}  // namespace
}  // namespace zuv::testing
