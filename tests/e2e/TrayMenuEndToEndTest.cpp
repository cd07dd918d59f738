// The right-click menu, the popover and the settings window of the runtime
// binary in a real XEmbed tray, used as a user would: with the mouse and
// keyboard through xdotool, read back from the screen and over the socket.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TrayRuntimeFixture.h"
#include "platform/desktop/tray/ClickTiming.h"

namespace zuv::testing {
namespace {

using Event = std::pair<std::string, std::string>;

Mp statusBar() {
    return Mp::map({{"icon", "gearshape"}});
}

Mp menuItem(const char* id, const char* title) {
    return Mp::map({{"id", id}, {"title", title}});
}

// A render with the status item and one or two more parts.
Mp render(const char* key, const Mp& value) {
    return Mp::map(
        {{"type", "render"}, {"payload", Mp::map({{"statusBar", statusBar()}, {key, value}})}});
}
Mp render(const char* key, const Mp& value, const char* other, const Mp& otherValue) {
    return Mp::map(
        {{"type", "render"},
         {"payload", Mp::map({{"statusBar", statusBar()}, {key, value}, {other, otherValue}})}});
}

Mp button(const char* id, const char* label) {
    return Mp::map({{"id", id}, {"type", "Button"}, {"props", Mp::map({{"label", label}})}});
}

Mp window(double width, double height) {
    return Mp::map({{"width", width}, {"height", height}});
}

// One line of text in a picture of a menu: its rows and its inked columns.
struct InkBand {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
    int width() const { return right - left + 1; }
};

// The lines of ink on the menu's background, top to bottom.
std::vector<InkBand> inkBands(const QImage& menu) {
    const QColor background = menu.pixelColor(menu.width() / 2, 3);
    const auto inked = [&](int x, int y) {
        const QColor c = menu.pixelColor(x, y);
        return std::abs(c.value() - background.value()) > 60;
    };
    std::vector<InkBand> bands;
    // Stay clear of the frame.
    for (int y = 3; y < menu.height() - 3; ++y) {
        std::optional<InkBand> row;
        for (int x = 3; x < menu.width() - 3; ++x) {
            if (!inked(x, y)) continue;
            if (!row) row = InkBand{y, y, x, x};
            row->right = x;
        }
        if (!row) continue;
        if (!bands.empty() && bands.back().bottom >= y - 2) {
            InkBand& band = bands.back();
            band.bottom = y;
            band.left = std::min(band.left, row->left);
            band.right = std::max(band.right, row->right);
        } else {
            bands.push_back(*row);
        }
    }
    return bands;
}

class TrayMenuEndToEndTest : public TrayRuntimeFixture {
  protected:
    Event next() { return nextEvent(); }

    // Past the grace after opening, in which a press outside the popover is
    // taken for the tail of the click that opened it.
    static void waitOutOpeningGrace() {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(platform::ClickTiming::kFocusGraceMs + 100));
    }
};

TEST_F(TrayMenuEndToEndTest, MenuItemsKeepTheDriversStateAndShowEveryAmpersandAsItIs) {
    driver_->sendFrame(
        render("menu",
               Mp::list({Mp::map({{"id", "wifi"}, {"title", "Wi-Fi"}, {"state", "on"}}),
                         menuItem("mnemonic", "Save &quit"), menuItem("spaced", "Save & quit"),
                         menuItem("plain", "Save quit")}))
            .bytes());
    const QRect icon = trayIcon();

    click(icon.center(), "3");
    const auto menu = waitForWindowOtherThan(icon);
    ASSERT_TRUE(menu) << "the right-click menu";
    const QImage first = settledGrab(*menu);
    keepScreenshot(first, "tray-menu-items.png");

    // No item has a mnemonic: neither "q" nor the space bar chooses one.
    key("q");
    key("space");
    // Choosing the checked item is the next thing the driver hears of.
    click(QPoint(menu->center().x(), menu->top() + 10), "1");
    EXPECT_EQ(next(), Event("wifi", "menu:tap"));
    ASSERT_TRUE(waitUntilNoWindowOtherThan(icon));

    click(icon.center(), "3");
    const auto again = waitForWindowOtherThan(icon);
    ASSERT_TRUE(again);
    EXPECT_EQ(settledGrab(*again), first) << "the same menu, its check mark still there";
    key("Escape");

    const std::vector<InkBand> rows = inkBands(first);
    ASSERT_EQ(rows.size(), 4u);
    const int textLeft = rows[3].left;
    EXPECT_LT(rows[0].left, textLeft - 4) << "a check mark before the checked item's title";
    for (int row = 1; row < 4; ++row) EXPECT_EQ(rows[row].left, textLeft) << "no check mark";
    // "Save &quit" is "Save quit" with an "&" in it, and "Save & quit" one
    // blank wider still.
    const int ampersand = rows[1].width() - rows[3].width();
    EXPECT_GE(ampersand, 5);
    EXPECT_GE(rows[2].width() - rows[3].width(), ampersand + 2);
}

TEST_F(TrayMenuEndToEndTest, OneRightClickOnTheIconClosesTheOpenPopoverAndShowsTheMenu) {
    driver_->sendFrame(renderWithTrayParts().bytes());
    ASSERT_EQ(next(), Event("_app", "disappear"));  // the pre-warm
    const QRect icon = trayIcon();
    click(icon.center(), "1");
    ASSERT_EQ(next(), Event("_app", "appear"));
    const auto popover = waitForWindowOtherThan(icon);
    ASSERT_TRUE(popover);
    waitOutOpeningGrace();

    click(icon.center(), "3");
    EXPECT_EQ(next(), Event("_app", "disappear"));
    const auto menu = waitForWindow(icon, [&](const QRect& r) { return r != *popover; });
    ASSERT_TRUE(menu) << "the menu, from the same right click";
    EXPECT_TRUE(kScreen.contains(*menu));
    click(QPoint(menu->center().x(), menu->top() + 10), "1");
    EXPECT_EQ(next(), Event("prefs", "menu:tap"));
}

TEST_F(TrayMenuEndToEndTest, AnOpenPopoverThatARenderWidensIsPlacedAgainInsideTheScreen) {
    driver_->sendFrame(render("root", button("go", "Go"), "window", window(300, 200)).bytes());
    ASSERT_EQ(next(), Event("_app", "disappear"));  // the pre-warm
    const QRect icon = trayIcon();
    click(icon.center(), "1");
    ASSERT_EQ(next(), Event("_app", "appear"));
    const auto narrow = waitForWindowOtherThan(icon);
    ASSERT_TRUE(narrow);
    EXPECT_EQ(narrow->size(), QSize(300, 200));

    driver_->sendFrame(render("window", window(520, 260)).bytes());
    const auto wide =
        waitForWindow(icon, [](const QRect& r) { return r.size() == QSize(520, 260); });
    ASSERT_TRUE(wide) << "the popover at its new size";
    EXPECT_TRUE(kScreen.contains(*wide)) << wide->x() << "," << wide->y();
    EXPECT_EQ(wide->top(), icon.bottom() + 1) << "still right below the icon";
}

TEST_F(TrayMenuEndToEndTest, APopoverOpenedBeforeTheFirstRenderStaysOpenThroughThePrewarm) {
    const QRect icon = trayIcon();
    click(icon.center(), "1");
    ASSERT_EQ(next(), Event("_app", "appear"));
    const auto popover = waitForWindowOtherThan(icon);
    ASSERT_TRUE(popover) << "the placeholder";

    driver_->sendFrame(render("root", button("go", "Go")).bytes());
    ASSERT_TRUE(runtime->waitForOutput("Popover prewarmed")) << runtime->output();
    EXPECT_EQ(windowOtherThan(icon), popover) << "still open";
    // The driver's next news is the button, not a close.
    click(popover->center(), "1");
    EXPECT_EQ(next(), Event("go", "tap"));
}

TEST_F(TrayMenuEndToEndTest, TheSettingsWindowHasOneSizeAndKeepsWhatWasTypedWhenClosed) {
    const Mp field =
        Mp::map({{"id", "nick"}, {"type", "TextField"}, {"props", Mp::map({{"text", ""}})}});
    driver_->sendFrame(
        Mp::map({{"type", "settingsRender"},
                 {"payload", Mp::map({{"title", "Zuv settings"},
                                      {"window", window(480, 320)},
                                      {"tabs", Mp::list({Mp::map({{"title", "General"},
                                                                  {"content", field}})})}})}})
            .bytes());
    const Mp open = Mp::map({{"type", "settingsOpen"}});
    const auto shownWindow = [&] {
        std::optional<QRect> shown;
        waitUntil([&] {
            const auto windows = visibleWindowsFound({"--name", "^Zuv settings$"});
            if (!windows.empty()) shown = windows.front();
            return shown.has_value();
        });
        return shown;
    };
    driver_->sendFrame(open.bytes());
    const auto shown = shownWindow();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), QSize(480, 320));
    const SizeHints hints = sizeHints("^Zuv settings$");
    EXPECT_EQ(hints.minimum, QSize(480, 320)) << "no smaller";
    EXPECT_EQ(hints.maximum, QSize(480, 320)) << "no larger";

    click(shown->center(), "1");
    ASSERT_EQ(xdotool({"type", "hi"}).exitStatus, 0);
    EXPECT_EQ(next(), Event("nick", "change:h"));
    EXPECT_EQ(next(), Event("nick", "change:hi"));

    driver_->sendFrame(Mp::map({{"type", "settingsClose"}}).bytes());
    ASSERT_TRUE(waitUntil([&] {
        return visibleWindowsFound({"--name", "^Zuv settings$"}).empty();
    }));
    driver_->sendFrame(open.bytes());
    const auto reopened = shownWindow();
    ASSERT_TRUE(reopened);
    click(reopened->center(), "1");
    key("End");
    key("exclam");
    EXPECT_EQ(next(), Event("nick", "change:hi!")) << "the text typed before the close";
}

}  // namespace
}  // namespace zuv::testing
