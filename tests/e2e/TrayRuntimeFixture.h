#pragma once

// The runtime binary in a real XEmbed tray: trayer along the top of a private
// 1024x768 Xvfb, a driver on the socket, xdotool for the user's clicks and
// keys, and the screen read back through xcb.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "RuntimeFixture.h"
#include "platform/desktop/XcbConnection.h"
#include "support/RunProgram.h"
#include "support/SpawnedProcess.h"
#include "support/XvfbServer.h"

#include <xcb/xcb.h>
#include <QImage>
#include <QRect>

namespace zuv::testing {

using namespace std::chrono_literals;

inline const QRect kScreen(0, 0, 1024, 768);

inline Mp text(const char* id, const char* content) {
    return Mp::map({{"id", id}, {"type", "Text"}, {"props", Mp::map({{"content", content}})}});
}

inline Mp renderWithTrayParts() {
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

class TrayRuntimeFixture : public RuntimeFixture {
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
        return visibleWindowsFound({"--classname", "zuv-runtime"});
    }
    // Visible windows that xdotool's search finds by `what`.
    std::vector<QRect> visibleWindowsFound(const std::vector<std::string>& what) {
        std::vector<std::string> search{"search", "--onlyvisible"};
        search.insert(search.end(), what.begin(), what.end());
        std::vector<QRect> windows;
        std::istringstream ids(xdotool(search).output);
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

    // Polls `condition` until it holds (15 s at most).
    static bool waitUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 15s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(50ms);
        }
        return true;
    }
    // The first window of ours on screen, other than the icon, that `wanted` accepts.
    std::optional<QRect> waitForWindow(const QRect& icon,
                                       const std::function<bool(const QRect&)>& wanted) {
        std::optional<QRect> found;
        waitUntil([&] {
            for (const QRect& window : visibleWindows()) {
                if (window != icon && wanted(window)) found = window;
            }
            return found.has_value();
        });
        return found;
    }
    std::optional<QRect> waitForWindowOtherThan(const QRect& icon) {
        return waitForWindow(icon, [](const QRect&) { return true; });
    }
    bool waitUntilNoWindowOtherThan(const QRect& icon) {
        return waitUntil([&] { return !windowOtherThan(icon); });
    }
    // The screen inside `area` once two grabs in a row agree: drawn and settled.
    QImage settledGrab(const QRect& area) {
        QImage last;
        QImage shot;
        waitUntil([&] {
            last = shot;
            shot = grabScreen().copy(area);
            return !last.isNull() && shot == last;
        });
        return shot;
    }
    // A render with only this status-bar block, once the runtime has taken it.
    void renderStatusBar(const Mp& statusBar) {
        const auto before = runtime->outputCount("\"Rendering - icon:\"");
        driver_->sendFrame(
            Mp::map({{"type", "render"}, {"payload", Mp::map({{"statusBar", statusBar}})}})
                .bytes());
        ASSERT_TRUE(runtime->waitForOutputCount("\"Rendering - icon:\"", before + 1));
    }
    // The screen inside `area` once `done` holds of it (10 s at most).
    template <class Done>
    QImage screenOnceItHolds(const QRect& area, Done done) {
        QImage shot;
        for (int i = 0; i < 200; ++i) {
            shot = grabScreen().copy(area);
            if (done(shot)) break;
            std::this_thread::sleep_for(50ms);
        }
        return shot;
    }
    // The tooltip that hovering the icon brings up: the runtime's one other window.
    std::optional<QRect> hoverForToolTip(const QRect& icon) {
        xdotool(
            {"mousemove", std::to_string(icon.center().x()), std::to_string(icon.center().y())});
        // A tooltip window can be mapped before it has its size: wait for both.
        std::optional<QRect> tip;
        for (int i = 0; i < 100 && (!tip || tip->isEmpty()); ++i) {
            std::this_thread::sleep_for(50ms);
            tip = windowOtherThan(icon);
        }
        return tip;
    }
    void key(const std::string& name) { ASSERT_EQ(xdotool({"key", name}).exitStatus, 0); }

    // The minimum and maximum size in a window's WM_NORMAL_HINTS, where set.
    struct SizeHints {
        std::optional<QSize> minimum;
        std::optional<QSize> maximum;
    };
    SizeHints sizeHints(const std::string& windowName) {
        SizeHints hints;
        std::istringstream ids(xdotool({"search", "--name", windowName}).output);
        unsigned long id = 0;
        if (!(ids >> id)) return hints;
        const platform::XcbConnection x(x_->display());
        if (!x.isOpen()) return hints;
        const auto cookie = xcb_get_property(x.get(), 0, xcb_window_t(id), XCB_ATOM_WM_NORMAL_HINTS,
                                             XCB_ATOM_WM_SIZE_HINTS, 0, 18);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(x.get(), cookie, nullptr), &std::free);
        if (!reply || xcb_get_property_value_length(reply.get()) < 9 * 4) return hints;
        // flags, x, y, width, height, min width, min height, max width, max height, ...
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        constexpr std::uint32_t kMinSize = 16;
        constexpr std::uint32_t kMaxSize = 32;
        if (values[0] & kMinSize) hints.minimum = QSize(int(values[5]), int(values[6]));
        if (values[0] & kMaxSize) hints.maximum = QSize(int(values[7]), int(values[8]));
        return hints;
    }

    std::unique_ptr<XvfbServer> x_;
    std::unique_ptr<SpawnedProcess> trayer_;
    std::unique_ptr<DriverClient> driver_;
};

}  // namespace zuv::testing
