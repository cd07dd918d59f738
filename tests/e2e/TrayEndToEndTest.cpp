// The runtime binary in a real XEmbed tray (trayer on a private Xvfb): a
// driver renders a tree with a status item and a menu, xdotool clicks the
// icon, and the popover's and menu's events come back over the socket.
// ZUV_SCREENSHOT_DIR=<folder> keeps the screenshots (the README's images).

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TrayRuntimeFixture.h"

namespace zuv::testing {
namespace {

using TrayEndToEndTest = TrayRuntimeFixture;

// Rows of `image` above its first row with an accent-blue pixel (the toggle's
// box) that hold pixels far from the background, as bands of consecutive rows
// (one per line of text).
std::vector<std::pair<int, int>> inkBands(const QImage& image) {
    const int background = qGray(image.pixel(0, 0));
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        bool blue = false;
        for (int x = 0; x < image.width() && !blue; ++x) {
            const QRgb pixel = image.pixel(x, y);
            blue = qBlue(pixel) > 150 && qRed(pixel) < 100;
        }
        if (blue) break;
        int dark = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (std::abs(qGray(image.pixel(x, y)) - background) > 80) ++dark;
        }
        if (dark == 0) continue;
        if (!bands.empty() && bands.back().second == y - 1) {
            bands.back().second = y;
        } else {
            bands.emplace_back(y, y);
        }
    }
    return bands;
}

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

// The README's tray demo on a desktop: its popover shows its heading and
// counter above the controls, its menu opens on a right click, and the menu's
// first item opens its settings window.
TEST_F(TrayEndToEndTest, TheDemoShowsItsTextsItsMenuAndItsSettings) {
    driver_.reset();  // one driver at a time: the demo is the driver here
    SpawnedProcess demo(
        {"/usr/bin/python3", std::string(ZUV_SOURCE_DIR) + "/examples/tray_demo.py"},
        {"ZUV_SOCKET=" + socketPath}, SpawnedProcess::Output::Captured);
    ASSERT_EQ(demo.readLine(), "rendered; click the status item, right-click it for the menu");
    ASSERT_EQ(demo.readLine(), "event: _app disappear");  // the pre-warm
    const QRect icon = trayIcon();

    click(icon.center(), "1");
    ASSERT_EQ(demo.readLine(), "event: _app appear");
    std::this_thread::sleep_for(600ms);
    const auto popover = windowOtherThan(icon);
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->size(), QSize(320, 380));
    // Above the toggle: the heading, the counter and the button, each a band
    // of ink inside the popover's 16-point padding (awaited: the first paint
    // may still be on its way).
    QImage shot;
    std::vector<std::pair<int, int>> bands;
    for (int i = 0; i < 100 && bands.size() < 3; ++i) {
        std::this_thread::sleep_for(100ms);
        shot = grabScreen();
        bands = inkBands(shot.copy(popover->adjusted(16, 16, -16, -16)));
    }
    ASSERT_EQ(bands.size(), 3u) << "heading, counter and the button below them";
    const auto height = [](const std::pair<int, int>& band) { return band.second - band.first; };
    EXPECT_GE(height(bands[1]), 6) << "the counter is a line of text";
    EXPECT_GT(height(bands[0]), height(bands[1])) << "the heading is larger than the counter";
    keepScreenshot(shot.copy(popover->united(icon).adjusted(-40, 0, 0, 20) & kScreen),
                   "demo-popover.png");
    click(icon.center(), "1");
    ASSERT_EQ(demo.readLine(), "event: _app disappear");
    std::this_thread::sleep_for(600ms);

    click(icon.center(), "3");
    std::this_thread::sleep_for(600ms);
    const auto menu = windowOtherThan(icon);
    ASSERT_TRUE(menu) << "the right-click menu";
    keepScreenshot(grabScreen().copy(menu->united(icon).adjusted(-40, 0, 0, 20) & kScreen),
                   "demo-menu.png");
    click(QPoint(menu->center().x(), menu->top() + 10), "1");
    ASSERT_EQ(demo.readLine(), "event: settings menu:tap");
    std::this_thread::sleep_for(600ms);
    const auto settings = windowOtherThan(icon);
    ASSERT_TRUE(settings) << "the settings window";
    EXPECT_EQ(settings->size(), QSize(420, 260));
    const QImage page = grabScreen().copy(*settings);
    EXPECT_GT(distinctColours(page), 2);
    keepScreenshot(page, "demo-settings.png");
}

// A square slot has no room for text: the icon is the image alone, the same
// with a title as without, and the title is the icon's tooltip.
TEST_F(TrayEndToEndTest, AnXEmbedIconIsTheImageAloneWithTheTitleInItsToolTip) {
    renderStatusBar(Mp::map({{"icon", "star"}, {"title", "Zuv"}}));
    const QRect icon = trayIcon();
    const auto painted = [](const QImage& shot) { return distinctColours(shot) > 2; };
    const QImage titled = screenOnceItHolds(icon, painted);
    ASSERT_TRUE(painted(titled));
    keepScreenshot(titled, "xembed-star-titled.png");

    renderStatusBar(Mp::map({{"icon", "gearshape"}, {"title", "Zuv"}}));
    ASSERT_NE(screenOnceItHolds(icon, [&](const QImage& shot) { return shot != titled; }), titled);
    renderStatusBar(Mp::map({{"icon", "star"}}));
    EXPECT_EQ(screenOnceItHolds(icon, [&](const QImage& shot) { return shot == titled; }), titled)
        << "the icon with a title is the icon without one";

    renderStatusBar(Mp::map({{"icon", "star"}, {"title", "Zuv: three new messages in the inbox"}}));
    const auto tip = hoverForToolTip(icon);
    ASSERT_TRUE(tip) << "no tooltip";
    keepScreenshot(grabScreen().copy(tip->united(icon).adjusted(-10, -10, 10, 10) & kScreen),
                   "xembed-tooltip.png");
    // The title's width in the tooltip, far wider than the icon.
    EXPECT_GT(tip->width(), 150) << "the tooltip carries the title";
}

}  // namespace
}  // namespace zuv::testing
