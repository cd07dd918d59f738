// The real runtime in a Wayland session (Qt offscreen, a Wayland display
// named, no X display) with a portal stand-in on a private session bus:
// hotkeys through the desktop's global shortcuts, screenshots through its
// screenshot portal, and the fallbacks when no portal is there.

#include <gtest/gtest.h>

#include <chrono>

#include "ServiceRuntimeFixture.h"
#include "platform/desktop/PortalRequest.h"
#include "platform/system/DBusCall.h"
#include "support/PortalStandIn.h"
#include "support/PrivateBus.h"

#include <QImage>

namespace zuv::testing {
namespace {

using nlohmann::json;

class PortalsEndToEndTest : public ServiceRuntimeFixture {
  protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "no dbus-daemon";
    }

    void launchInWayland() {
        launch({{"DBUS_SESSION_BUS_ADDRESS", bus.address()},
                {"WAYLAND_DISPLAY", "wayland-zuv-test"},
                {"XDG_SESSION_TYPE", "wayland"},
                {"DISPLAY", std::nullopt}});
    }

    void registerHotkeys() {
        driver->sendFrame(
            Mp::map({{"type", "render"},
                     {"payload", Mp::map({{"hotkeys", Mp::list({"cmd+shift+k", "opt+1"})}})}})
                .bytes());
        ASSERT_TRUE(
            runtime->waitForOutput("\"Registered hotkeys:\" [\"cmd+shift+k\", \"opt+1\"]\n"))
            << runtime->output();
    }

    void activate(const std::string& id) {
        const platform::DBusTarget standIn{platform::kPortalService, platform::kPortalPath,
                                           QStringLiteral("test.PortalStandIn")};
        ASSERT_TRUE(platform::callDBus(bus.connection(), standIn, QStringLiteral("Activate"),
                                       {QString::fromStdString(id)}, 5000));
    }

    std::optional<json> nextFrame(std::chrono::milliseconds timeout) {
        const auto body = driver->readFrame(timeout);
        if (!body) return std::nullopt;
        return json::from_msgpack(*body);
    }

    PrivateBus bus;
};

TEST_F(PortalsEndToEndTest, AnActivatedShortcutIsOneHotkeyEvent) {
    PortalStandIn portal(bus.folder(), bus.address(), "answer");
    ASSERT_TRUE(portal.waitUntilReady());
    launchInWayland();
    registerHotkeys();
    ASSERT_TRUE(portal->waitForOutput("bound opt+1 ALT+1\n")) << portal->output();
    EXPECT_NE(portal->output().find("bound cmd+shift+k SHIFT+LOGO+k\n"), std::string::npos);

    activate("cmd+shift+k");
    EXPECT_EQ(nextFrame(std::chrono::seconds(10)),
              json::parse(R"({"type": "event", "nodeId": "hotkey",
                              "event": "hotkey:cmd+shift+k"})"));
    EXPECT_EQ(nextFrame(std::chrono::milliseconds(700)), std::nullopt);
    EXPECT_EQ(runtime->output().find("Global hotkeys are unavailable"), std::string::npos);
    quit();
}

TEST_F(PortalsEndToEndTest, AScreenshotIsThePortalsPictureAndTheFileStays) {
    // The offscreen screen's size, so the whole picture is the screen.
    const auto picture = scratch.path() / "Screenshot.png";
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(qRgb(30, 60, 90));
    ASSERT_TRUE(image.save(QString::fromStdString(picture.string()), "PNG"));
    PortalStandIn portal(bus.folder(), bus.address(), "answer", picture);
    ASSERT_TRUE(portal.waitUntilReady());
    launchInWayland();

    const auto answer = ask(*driver, serviceMessage("screen", "screenshot", "shot-1"));
    ASSERT_EQ(answer.dataKeys(), (std::set<std::string>{"success", "imageData", "imageWidth",
                                                        "imageHeight", "imageFormat"}));
    EXPECT_EQ(answer.data("success"), true);
    const auto bytes = answer.data("imageData").get_binary();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), fileText(picture));
    EXPECT_EQ(answer.data("imageWidth"), 800);
    EXPECT_EQ(answer.data("imageHeight"), 600);
    EXPECT_EQ(answer.data("imageFormat"), "png");
    EXPECT_TRUE(std::filesystem::exists(picture));
    quit();
}

TEST_F(PortalsEndToEndTest, WithoutAPortalHotkeysStayLocalAndScreenshotsAreAnError) {
    launchInWayland();
    registerHotkeys();
    ASSERT_TRUE(runtime->waitForOutput(
        "Global hotkeys are unavailable: this Wayland session lets no program watch keys "
        "pressed in other programs; hotkeys work in our own windows\n"))
        << runtime->output();

    const auto answer = ask(*driver, serviceMessage("screen", "screenshot", "shot-2"));
    expectServiceAnswer(answer, "screen", "shot-2", errorData("Failed to capture screen"));
    EXPECT_TRUE(runtime->waitForOutput("Screenshot through the desktop portal failed: "));
    quit();
    const std::string output = runtime->output();
    const auto first = output.find("Global hotkeys are unavailable");
    EXPECT_EQ(output.find("Global hotkeys are unavailable", first + 1), std::string::npos);
}

}  // namespace
}  // namespace zuv::testing
