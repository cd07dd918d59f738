// The screen service of the real runtime on a private X server: Qt on xcb,
// the displays through RandR.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include "ServiceRuntimeFixture.h"
#include "support/XvfbServer.h"

#include <QImage>

namespace zuv::testing {
namespace {

using nlohmann::json;
using Keys = std::set<std::string>;

Keys keysOf(const json& map) {
    Keys keys;
    for (const auto& item : map.items()) keys.insert(item.key());
    return keys;
}

class ScreenEndToEndTest : public ServiceRuntimeFixture {
  protected:
    void SetUp() override {
        if (!x_.isRunning()) GTEST_SKIP() << "Xvfb is not available";
        launch({{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", x_.display()}});
    }

    WireAnswer screen(const std::string& action, const std::optional<Mp>& params = {}) {
        return ask(*driver, serviceMessage("screen", action, "scr-" + action, params));
    }

    XvfbServer x_{"1024x768x24"};
};

TEST_F(ScreenEndToEndTest, InfoAndListDescribeTheXScreenWithItsModes) {
    const auto info = screen("info");
    auto keys = info.dataKeys();
    // The backlight is this machine's own: present only where it has one.
    if (keys.erase("brightness") == 1) {
        EXPECT_TRUE(info.isFloat64("brightness"));
    }
    EXPECT_EQ(keys, (Keys{"width", "height", "visibleWidth", "visibleHeight", "scale", "name",
                          "colorDepth", "isBuiltin", "refreshRate", "nativeWidth", "nativeHeight",
                          "displayID", "availableResolutionsJson"}));
    for (const char* key :
         {"width", "height", "visibleWidth", "visibleHeight", "scale", "refreshRate"}) {
        EXPECT_TRUE(info.isFloat64(key)) << key;
    }
    EXPECT_EQ(info.data("width"), 1024.0);
    EXPECT_EQ(info.data("height"), 768.0);
    EXPECT_EQ(info.data("nativeWidth"), 1024);
    EXPECT_EQ(info.data("nativeHeight"), 768);
    EXPECT_EQ(info.data("colorDepth"), 24);
    EXPECT_EQ(info.data("isBuiltin"), false);
    EXPECT_TRUE(info.data("name").is_string());
    // Xvfb's modes carry no timing: their refresh rate is 0.
    EXPECT_GE(info.data("refreshRate").get<double>(), 0);
    EXPECT_GT(info.data("displayID").get<std::int64_t>(), 0);

    const auto modes = json::parse(info.data("availableResolutionsJson").get<std::string>());
    ASSERT_TRUE(modes.is_array());
    bool hasCurrent = false;
    for (const auto& mode : modes) {
        EXPECT_EQ(keysOf(mode), (Keys{"width", "height", "pixelWidth", "pixelHeight", "refreshRate",
                                      "isUsable"}));
        EXPECT_TRUE(mode["width"].is_number_integer());
        EXPECT_EQ(mode["pixelWidth"], mode["width"]);
        EXPECT_EQ(mode["isUsable"], true);
        hasCurrent = hasCurrent || (mode["width"] == 1024 && mode["height"] == 768);
    }
    EXPECT_TRUE(hasCurrent) << modes.dump();

    const auto list = screen("list");
    EXPECT_EQ(list.dataKeys(), (Keys{"count", "displaysJson"}));
    EXPECT_EQ(list.data("count"), 1);
    const auto entries = json::parse(list.data("displaysJson").get<std::string>());
    ASSERT_EQ(entries.size(), 1u);
    const auto& entry = entries[0];
    EXPECT_EQ(keysOf(entry),
              (Keys{"index", "displayID", "name", "width", "height", "visibleWidth",
                    "visibleHeight", "scale", "isMain", "isBuiltin", "refreshRate", "colorSpace"}));
    EXPECT_EQ(entry["index"], 0);
    EXPECT_EQ(entry["displayID"], info.data("displayID"));
    EXPECT_EQ(entry["name"], info.data("name"));
    EXPECT_EQ(entry["width"], 1024);
    EXPECT_EQ(entry["isMain"], true);
    EXPECT_EQ(entry["colorSpace"], "Unknown");
}

QImage decodedPng(const WireAnswer& answer) {
    const auto bytes = answer.data("imageData").get_binary();
    return QImage::fromData(
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())), "PNG");
}

TEST_F(ScreenEndToEndTest, ScreenshotsArePngOfTheScreenOrTheArea) {
    const auto whole = screen("screenshot");
    ASSERT_EQ(whole.dataKeys(),
              (Keys{"success", "imageData", "imageWidth", "imageHeight", "imageFormat"}));
    EXPECT_EQ(whole.data("success"), true);
    EXPECT_EQ(whole.data("imageFormat"), "png");
    const QImage image = decodedPng(whole);
    EXPECT_EQ(image.size(), QSize(1024, 768));
    EXPECT_EQ(whole.data("imageWidth"), 1024);
    EXPECT_EQ(whole.data("imageHeight"), 768);

    const auto displayID = screen("info").data("displayID").get<std::int64_t>();
    const auto area = screen("screenshot", Mp::map({{"displayID", displayID},
                                                    {"x", 100.0},
                                                    {"y", 50.0},
                                                    {"width", 320.0},
                                                    {"height", 200.0}}));
    EXPECT_EQ(decodedPng(area).size(), QSize(320, 200));
    // An integer width is no area at all: the whole screen.
    const auto integerWidth =
        screen("screenshot", Mp::map({{"x", 0.0}, {"y", 0.0}, {"width", 320}, {"height", 200.0}}));
    EXPECT_EQ(decodedPng(integerWidth).size(), QSize(1024, 768));
}

// Gives the server's only output one more mode, as xrandr's --newmode and
// --addmode do.
bool addMode(const std::string& display, std::uint16_t width, std::uint16_t height) {
    xcb_connection_t* x = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(x) != 0) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    auto* resources = xcb_randr_get_screen_resources_current_reply(
        x, xcb_randr_get_screen_resources_current(x, root), nullptr);
    bool added = false;
    if (resources != nullptr && resources->num_outputs > 0) {
        const xcb_randr_output_t output =
            xcb_randr_get_screen_resources_current_outputs(resources)[0];
        const std::string name = std::to_string(width) + "x" + std::to_string(height);
        xcb_randr_mode_info_t info{};
        info.width = width;
        info.height = height;
        info.dot_clock = 60U * (width + 160U) * (height + 30U);
        info.htotal = std::uint16_t(width + 160);
        info.vtotal = std::uint16_t(height + 30);
        info.name_len = std::uint16_t(name.size());
        auto* mode = xcb_randr_create_mode_reply(
            x, xcb_randr_create_mode(x, root, info, std::uint32_t(name.size()), name.data()),
            nullptr);
        if (mode != nullptr) {
            xcb_generic_error_t* error =
                xcb_request_check(x, xcb_randr_add_output_mode_checked(x, output, mode->mode));
            added = error == nullptr;
            std::free(error);
            std::free(mode);
        }
    }
    std::free(resources);
    xcb_disconnect(x);
    return added;
}

TEST_F(ScreenEndToEndTest, SetResolutionSwitchesToAListedModeOnly) {
    ASSERT_TRUE(addMode(x_.display(), 800, 600));
    const auto modes =
        json::parse(screen("info").data("availableResolutionsJson").get<std::string>());
    const auto listed = std::find_if(modes.begin(), modes.end(), [](const json& mode) {
        return mode["width"] == 800 && mode["height"] == 600;
    });
    ASSERT_NE(listed, modes.end()) << modes.dump();
    EXPECT_NEAR((*listed)["refreshRate"].get<double>(), 60.0, 0.01);

    // No usable mode has these sizes: a plain refusal, nothing changed.
    const std::pair<std::int64_t, std::int64_t> unmatched[] = {
        {1023, 767}, {0, 600}, {800, 0}, {-800, 600}, {std::int64_t(1) << 40, 600}};
    for (const auto& [width, height] : unmatched) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const auto unknown =
            screen("setResolution", Mp::map({{"width", width}, {"height", height}}));
        EXPECT_EQ(unknown.dataKeys(), (Keys{"success"}));
        EXPECT_EQ(unknown.data("success"), false);
    }
    EXPECT_EQ(screen("info").data("nativeWidth"), 1024);

    const auto changed = screen("setResolution", Mp::map({{"width", 800}, {"height", 600}}));
    EXPECT_EQ(changed.dataKeys(), (Keys{"success"}));
    EXPECT_EQ(changed.data("success"), true);
    const auto after = screen("info");
    EXPECT_EQ(after.data("nativeWidth"), 800);
    EXPECT_EQ(after.data("nativeHeight"), 600);
    // Qt hears of the new mode from the X server's notification, which may
    // come after the answer: screenshots take the new size soon after.
    QSize shot;
    for (int attempt = 0; attempt < 50 && shot != QSize(800, 600); ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shot = decodedPng(screen("screenshot")).size();
    }
    EXPECT_EQ(shot, QSize(800, 600));
}

TEST_F(ScreenEndToEndTest, ColorProfileComesFromTheRootWindow) {
    EXPECT_EQ(screen("getColorProfile").dataKeys(), Keys{});

    // A profile header: its size, then an RGB data colour space at byte 16.
    std::vector<std::uint8_t> profile(132, 0);
    profile[3] = 132;
    std::copy_n("RGB ", 4, profile.begin() + 16);
    xcb_connection_t* x = xcb_connect(x_.display().c_str(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(x), 0);
    const std::string name = "_ICC_PROFILE";
    auto* atom = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, std::uint16_t(name.size()), name.data()), nullptr);
    ASSERT_NE(atom, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    // Checked, so the server has set it before anyone asks.
    xcb_generic_error_t* error = xcb_request_check(
        x,
        xcb_change_property_checked(x, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_CARDINAL,
                                    8, std::uint32_t(profile.size()), profile.data()));
    EXPECT_EQ(error, nullptr);
    std::free(error);
    std::free(atom);
    xcb_disconnect(x);

    const auto answer = screen("getColorProfile");
    EXPECT_EQ(answer.dataKeys(), (Keys{"colorComponentCount", "iccProfileSize"}));
    EXPECT_EQ(answer.data("colorComponentCount"), 3);
    EXPECT_EQ(answer.data("iccProfileSize"), 132);
}

}  // namespace
}  // namespace zuv::testing
