// The status item and popover in a real XEmbed tray: Debian's trayer on a
// private Xvfb, clicked with xdotool.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/desktop/tray/TrayDesktop.h"
#include "support/ScratchDir.h"
#include "support/SpawnedProcess.h"
#include "support/XvfbServer.h"

#include <QColor>
#include <QImage>

namespace zuv::testing {
namespace {

using namespace std::chrono_literals;

const char* const kNeeded[] = {"/usr/bin/Xvfb", "/usr/bin/trayer", "/usr/bin/xdotool"};

struct Panel {
    const char* tint;
    QColor colour;
};
const Panel kDarkPanel{"0x202020", QColor(0x20, 0x20, 0x20)};
const Panel kLightPanel{"0xe0e0e0", QColor(0xe0, 0xe0, 0xe0)};

class XEmbedTrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : kNeeded) {
            if (!installed(program)) GTEST_SKIP() << program << " is not installed";
        }
    }

    // A 1024×768 screen with a tray along its top edge, and the probe in it.
    void start(const Panel& panel = kDarkPanel) {
        x_ = std::make_unique<XvfbServer>("1024x768x24");
        ASSERT_TRUE(x_->isRunning());
        startTray(panel);
        startProbe();
        waitForIcon();
    }
    void startTray(const Panel& panel) {
        trayer_ = std::make_unique<SpawnedProcess>(
            std::vector<std::string>{"trayer", "--edge", "top", "--align", "right", "--widthtype",
                                     "request", "--height", "24", "--transparent", "true",
                                     "--alpha", "0", "--tint", panel.tint},
            std::vector<std::string>{"DISPLAY=" + x_->display()});
    }
    void startProbe() {
        probe_ =
            std::make_unique<TrayProbeProcess>(std::map<std::string, std::optional<std::string>>{
                {"DISPLAY", x_->display()},
                {"QT_QPA_PLATFORM", "xcb"},
                {"ZUV_PROBE_SHOTS", shots_.path().string()}});
    }
    // Until trayer embeds it the icon may stand at 0,0 for a moment: the
    // place that counts is the last one.
    void waitForIcon() {
        ASSERT_TRUE((*probe_)->waitForOutput("geometry ", 20s)) << (*probe_)->output();
        std::this_thread::sleep_for(700ms);
        icon_ = *lastRect((*probe_)->output(), "geometry");
    }

    void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        const auto result = runWith({"DISPLAY=" + x_->display()}, arguments);
        ASSERT_EQ(result.exitStatus, 0) << result.output;
    }
    void clickIcon(const std::string& button) {
        xdotool({"mousemove", std::to_string(icon_.center().x()),
                 std::to_string(icon_.center().y()), "click", button});
    }
    RuntimeProcess& probe() { return **probe_; }

    ScratchDir shots_;
    std::unique_ptr<XvfbServer> x_;
    std::unique_ptr<SpawnedProcess> trayer_;
    std::unique_ptr<TrayProbeProcess> probe_;
    QRect icon_;
};

const QRect kScreen(0, 0, 1024, 768);

// No tray at all: the program keeps running, says once why nothing shows,
// and the icon appears when a tray starts.
TEST_F(XEmbedTrayTest, WithoutATrayItSaysWhyAndTheIconAppearsWhenATrayStarts) {
    x_ = std::make_unique<XvfbServer>("1024x768x24");
    ASSERT_TRUE(x_->isRunning());
    startProbe();
    ASSERT_TRUE(probe().waitForOutput(
        "No system tray: nothing owns org.kde.StatusNotifierWatcher on the session bus and no "
        "XEmbed tray manager owns _NET_SYSTEM_TRAY_S0 on the display; the status item appears "
        "when a tray starts\n",
        20s))
        << probe().output();
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(probe().outputCount("No system tray"), 1u);
    EXPECT_EQ(probe().outputCount("geometry "), 0u);

    startTray(kDarkPanel);
    waitForIcon();
    EXPECT_TRUE(kScreen.contains(icon_));
    clickIcon("1");
    EXPECT_TRUE(probe().waitForOutput("opened ", 10s)) << probe().output();
}

TEST_F(XEmbedTrayTest, TheIconHasAPlaceInThePanelAndAClickOpensThePopoverBelowIt) {
    start();
    EXPECT_TRUE(kScreen.contains(icon_)) << icon_.x() << "," << icon_.y();
    EXPECT_GE(icon_.width(), 16);
    EXPECT_LE(icon_.bottom(), 30) << "the panel is 24 px high at the top";

    clickIcon("1");
    ASSERT_TRUE(probe().waitForOutput("opened ", 10s)) << probe().output();
    const auto popover = lastRect(probe().output(), "opened");
    ASSERT_TRUE(popover);
    EXPECT_EQ(popover->size(), QSize(260, 180));
    EXPECT_TRUE(kScreen.contains(*popover));
    EXPECT_EQ(popover->top(), icon_.bottom() + 1) << "right below the icon";
    EXPECT_LE(popover->left(), icon_.center().x());
    EXPECT_GE(popover->right(), icon_.center().x());
    EXPECT_EQ(lastRect(probe().output(), "screen"), kScreen);

    const QImage shot((shots_.path() / "popover.png").c_str());
    ASSERT_FALSE(shot.isNull());
    // The popover's content is on screen where it was placed.
    EXPECT_EQ(shot.pixelColor(popover->center()), QColor(0x2d, 0x6c, 0xdf));
}

// With the popover open, a second click on the icon lands outside it: the
// popup closes on that press, and the press reaching the icon right after
// must not open it again.
TEST_F(XEmbedTrayTest, ASecondClickOnTheIconClosesThePopoverOnce) {
    start();
    clickIcon("1");
    ASSERT_TRUE(probe().waitForOutput("opened ", 10s)) << probe().output();
    std::this_thread::sleep_for(500ms);  // past the grace after opening
    clickIcon("1");
    ASSERT_TRUE(probe().waitForOutput("closed", 10s)) << probe().output();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(probe().outputCount("closed"), 1u) << probe().output();
    EXPECT_EQ(probe().outputCount("opened "), 1u) << probe().output();

    // Later clicks toggle as before.
    std::this_thread::sleep_for(500ms);
    clickIcon("1");
    EXPECT_TRUE(probe().waitForOutputCount("opened ", 2, 10s)) << probe().output();
}

TEST_F(XEmbedTrayTest, AClickOutsideClosesItAndEscapeDoesToo) {
    start();
    for (const auto& closeBy : std::vector<std::vector<std::string>>{
             {"mousemove", "300", "600", "click", "1"}, {"key", "Escape"}}) {
        const auto opened = probe().outputCount("opened ");
        const auto closed = probe().outputCount("closed");
        std::this_thread::sleep_for(500ms);
        clickIcon("1");
        ASSERT_TRUE(probe().waitForOutputCount("opened ", opened + 1, 10s)) << probe().output();
        std::this_thread::sleep_for(500ms);
        xdotool(closeBy);
        EXPECT_TRUE(probe().waitForOutputCount("closed", closed + 1, 10s)) << closeBy[0];
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(probe().outputCount("closed"), closed + 1) << probe().output();
    }
}

TEST_F(XEmbedTrayTest, ADoubleClickTogglesOnce) {
    start();
    xdotool({"mousemove", std::to_string(icon_.center().x()), std::to_string(icon_.center().y()),
             "click", "--repeat", "2", "--delay", "80", "1"});
    ASSERT_TRUE(probe().waitForOutput("opened ", 10s)) << probe().output();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(probe().outputCount("activated"), 1u) << probe().output();
    EXPECT_EQ(probe().outputCount("closed"), 0u) << probe().output();
}

TEST_F(XEmbedTrayTest, ARightClickShowsTheMenuAndNeverOpensThePopover) {
    start();
    clickIcon("3");
    ASSERT_TRUE(probe().waitForOutput("menu ", 10s)) << probe().output();
    const auto menu = lastRect(probe().output(), "menu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(kScreen.contains(*menu));
    EXPECT_GT(menu->top(), icon_.top()) << "below the icon";
    EXPECT_TRUE(installed(shots_.path() / "menu.png"));

    // The first row is about 20 px high; choosing it reports it.
    xdotool({"mousemove", std::to_string(menu->center().x()), std::to_string(menu->top() + 10),
             "click", "1"});
    EXPECT_TRUE(probe().waitForOutput("chosen First", 10s)) << probe().output();
    EXPECT_EQ(probe().outputCount("activated"), 0u);
    EXPECT_EQ(probe().outputCount("opened "), 0u);
}

// The icon's template parts take the panel's text colour: light on a dark
// panel, dark on a light one.
TEST_F(XEmbedTrayTest, TheIconIsDrawnInTheColourThatReadsOnThePanel) {
    for (const Panel& panel : {kDarkPanel, kLightPanel}) {
        start(panel);
        std::this_thread::sleep_for(1500ms);  // the panel's colour is read once the icon is placed
        clickIcon("1");
        ASSERT_TRUE(probe().waitForOutput("opened ", 10s)) << probe().output();
        const QImage shot((shots_.path() / "popover.png").c_str());
        ASSERT_FALSE(shot.isNull());
        // The corner shows the panel (trayer blends its tint, a step off).
        EXPECT_NEAR(shot.pixelColor(icon_.topLeft()).valueF(), panel.colour.valueF(), 0.02);
        float lightest = 0;
        float darkest = 1;
        for (int y = icon_.top(); y <= icon_.bottom(); ++y) {
            for (int x = icon_.left(); x <= icon_.right(); ++x) {
                lightest = std::max(lightest, shot.pixelColor(x, y).valueF());
                darkest = std::min(darkest, shot.pixelColor(x, y).valueF());
            }
        }
        if (panel.colour.valueF() < 0.5) {
            EXPECT_GT(lightest, 0.85) << panel.tint;
        } else {
            EXPECT_LT(darkest, 0.2) << panel.tint;
        }
        probe_.reset();
        trayer_.reset();
        x_.reset();
    }
}

}  // namespace
}  // namespace zuv::testing
