// The runtime binary in a real XEmbed tray (trayer on a private Xvfb): a
// driver renders a tree with a status item and a menu, xdotool clicks the
// icon, and the popover's and menu's events come back over the socket.
// ZUV_SCREENSHOT_DIR=<folder> keeps the screenshot (the README's image).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "RuntimeFixture.h"
#include "platform/desktop/XcbConnection.h"
#include "support/RunProgram.h"
#include "support/SpawnedProcess.h"
#include "support/XvfbServer.h"

#include <QImage>
#include <QRect>

namespace zuv::testing {
namespace {

using namespace std::chrono_literals;

const QRect kScreen(0, 0, 1024, 768);

Mp text(const char* id, const char* content) {
    return Mp::map({{"id", id}, {"type", "Text"}, {"props", Mp::map({{"content", content}})}});
}

Mp renderWithTrayParts() {
    const Mp root = Mp::map(
        {{"id", "0"},
         {"type", "VStack"},
         {"props", Mp::map({{"spacing", 12.0}})},
         {"children", Mp::list({text("title", "Hello from the driver"),
                                text("body", "This popover came from a tray click."),
                                Mp::map({{"id", "wifi"},
                                         {"type", "Toggle"},
                                         {"props", Mp::map({{"label", "Wi-Fi"}, {"isOn", true}})}}),
                                Mp::map({{"id", "go"},
                                         {"type", "Button"},
                                         {"props", Mp::map({{"label", "Refresh"}})}})})}});
    return Mp::map(
        {{"type", "render"},
         {"payload",
          Mp::map({{"root", root},
                   {"statusBar", Mp::map({{"icon", "gearshape"}, {"title", "Zuv"}})},
                   {"window", Mp::map({{"width", 280.0}, {"height", 220.0}})},
                   {"menu", Mp::list({Mp::map({{"id", "prefs"}, {"title", "Preferences"}}),
                                      Mp::map({{"id", "quit"}, {"title", "Quit"}})})}})}});
}

class TrayEndToEndTest : public RuntimeFixture {
  protected:
    void SetUp() override {
        for (const char* program : {"/usr/bin/Xvfb", "/usr/bin/trayer", "/usr/bin/xdotool"}) {
            if (!std::filesystem::exists(program)) GTEST_SKIP() << program << " is not installed";
        }
        x_ = std::make_unique<XvfbServer>("1024x768x24");
        ASSERT_TRUE(x_->isRunning());
        trayer_ = std::make_unique<SpawnedProcess>(
            std::vector<std::string>{"trayer", "--edge", "top", "--align", "right", "--widthtype",
                                     "request", "--height", "24", "--transparent", "true",
                                     "--alpha", "0", "--tint", "0x303030"},
            std::vector<std::string>{"DISPLAY=" + x_->display()});
        startListening({{"DISPLAY", x_->display()},
                        {"QT_QPA_PLATFORM", "xcb"},
                        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zuv-no-bus"}});
        driver_ = connectDriver();
    }

    // The next event the driver receives, skipping other frames.
    std::pair<std::string, std::string> nextEvent() {
        for (;;) {
            const auto body = driver_->readFrame(15s);
            if (!body) return {};
            auto map = plainMapOf(*body);
            if (map["type"] != PlainValue("event")) continue;
            const auto* id = map["nodeId"].get<std::string>();
            const auto* event = map["event"].get<std::string>();
            return {id ? *id : "", event ? *event : ""};
        }
    }

    ProgramResult xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"env", "DISPLAY=" + x_->display(), "xdotool"});
        return runProgram(arguments);
    }

    // The runtime's windows on screen: the tray icon, and the popover or menu
    // when one is open.
    std::vector<QRect> visibleWindows() {
        std::vector<QRect> windows;
        std::istringstream ids(
            xdotool({"search", "--onlyvisible", "--classname", "zuv-runtime"}).output);
        for (std::string id; ids >> id;) {
            std::istringstream shell(xdotool({"getwindowgeometry", "--shell", id}).output);
            std::map<std::string, int> values;
            for (std::string line; std::getline(shell, line);) {
                const auto eq = line.find('=');
                if (eq != std::string::npos) values[line.substr(0, eq)] = std::atoi(&line[eq + 1]);
            }
            windows.emplace_back(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]);
        }
        return windows;
    }
    std::optional<QRect> windowOtherThan(const QRect& icon) {
        for (const QRect& window : visibleWindows()) {
            if (window != icon) return window;
        }
        return std::nullopt;
    }
    void click(QPoint at, const char* button) {
        ASSERT_EQ(
            xdotool({"mousemove", std::to_string(at.x()), std::to_string(at.y()), "click", button})
                .exitStatus,
            0);
    }

    // The runtime's icon, once the tray has embedded it.
    QRect trayIcon() {
        std::vector<QRect> windows;
        for (int i = 0; i < 100 && windows.empty(); ++i) {
            std::this_thread::sleep_for(100ms);
            windows = visibleWindows();
        }
        // Until trayer embeds it the icon may stand at 0,0 for a moment.
        std::this_thread::sleep_for(700ms);
        windows = visibleWindows();
        EXPECT_EQ(windows.size(), 1u) << "the tray icon alone";
        const QRect icon = windows.empty() ? QRect() : windows.front();
        EXPECT_TRUE(kScreen.contains(icon));
        EXPECT_LE(icon.bottom(), 30) << "in the panel along the top";
        return icon;
    }

    static int distinctColours(const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
        }
        return int(seen.size());
    }

    QImage grabScreen() {
        const platform::XcbConnection x(x_->display());
        if (!x.isOpen()) return {};
        const auto cookie =
            xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, x.root(), 0, 0,
                          uint16_t(kScreen.width()), uint16_t(kScreen.height()), ~0u);
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(
            xcb_get_image_reply(x.get(), cookie, nullptr), &std::free);
        if (!reply) return {};
        return QImage(xcb_get_image_data(reply.get()), kScreen.width(), kScreen.height(),
                      QImage::Format_RGB32)
            .copy();
    }
    void keepScreenshot(const QImage& shot, const std::string& name) {
        ASSERT_TRUE(shot.save(QString::fromStdString((scratch.path() / name).string())));
        if (const char* folder = std::getenv("ZUV_SCREENSHOT_DIR")) {
            shot.save(QString::fromStdString((std::filesystem::path(folder) / name).string()));
        }
    }

    std::unique_ptr<XvfbServer> x_;
    std::unique_ptr<SpawnedProcess> trayer_;
    std::unique_ptr<DriverClient> driver_;
};

TEST_F(TrayEndToEndTest, BeforeAnyRenderTheTrayShowsTheLogoAndThePopoverItsPlaceholder) {
    const QRect icon = trayIcon();
    click(icon.center(), "1");
    ASSERT_EQ(nextEvent(), std::make_pair(std::string("_app"), std::string("appear")));
    std::this_thread::sleep_for(600ms);
    const auto popover = windowOtherThan(icon);
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->size(), QSize(300, 400));
    const QImage shot = grabScreen();
    // The logo in the tray and the placeholder's logo and captions are drawn
    // over the plain background.
    EXPECT_GT(distinctColours(shot.copy(icon)), 2);
    EXPECT_GT(distinctColours(shot.copy(*popover)), 2);
    keepScreenshot(shot.copy(icon.united(*popover).adjusted(-40, 0, 0, 20) & kScreen),
                   "tray-placeholder.png");
}

TEST_F(TrayEndToEndTest, TheTrayIconOpensThePopoverAndTheMenuReportsItsChoice) {
    driver_->sendFrame(renderWithTrayParts().bytes());
    // The pre-warm's close comes first, without an "appear".
    ASSERT_EQ(nextEvent(), std::make_pair(std::string("_app"), std::string("disappear")));
    const QRect icon = trayIcon();

    click(icon.center(), "1");
    ASSERT_EQ(nextEvent(), std::make_pair(std::string("_app"), std::string("appear")));
    std::this_thread::sleep_for(600ms);
    const auto popover = windowOtherThan(icon);
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->size(), QSize(280, 220));
    EXPECT_TRUE(kScreen.contains(*popover));
    EXPECT_EQ(popover->top(), icon.bottom() + 1);
    keepScreenshot(grabScreen(), "tray-popover.png");

    click(icon.center(), "1");
    ASSERT_EQ(nextEvent(), std::make_pair(std::string("_app"), std::string("disappear")));
    std::this_thread::sleep_for(600ms);
    EXPECT_FALSE(windowOtherThan(icon)) << "closed, and not opened again by the same click";

    click(icon.center(), "3");
    std::this_thread::sleep_for(600ms);
    const auto menu = windowOtherThan(icon);
    ASSERT_TRUE(menu) << "the right-click menu";
    EXPECT_TRUE(kScreen.contains(*menu));
    keepScreenshot(grabScreen(), "tray-menu.png");
    click(QPoint(menu->center().x(), menu->top() + 10), "1");
    // The very next event: the right click sent no "appear" before it.
    EXPECT_EQ(nextEvent(), std::make_pair(std::string("prefs"), std::string("menu:tap")));
}

}  // namespace
}  // namespace zuv::testing
