#include "platform/desktop/tray/DesktopPopoverWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/desktop/PopoverPlacement.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>

namespace zuv::platform {
namespace {

using namespace std::chrono_literals;
using Placement = DesktopPopoverWindow::Placement;

class DesktopPopoverWindowTest : public ::testing::TestWithParam<Placement> {
  protected:
    void SetUp() override {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            GTEST_SKIP() << "needs the widgets application";
        }
        window_ = std::make_unique<DesktopPopoverWindow>(GetParam());
        window_->setOnClosed([this] { ++closes_; });
    }

    // Past the grace after opening, so a close from outside counts.
    static void waitOutGrace() {
        std::this_thread::sleep_for(std::chrono::milliseconds(ClickTiming::kFocusGraceMs + 50));
    }
    void settle() { QCoreApplication::processEvents(); }

    std::unique_ptr<DesktopPopoverWindow> window_;
    int closes_ = 0;
};

TEST_P(DesktopPopoverWindowTest, EveryWayOfClosingReportsExactlyOnce) {
    const struct {
        const char* how;
        std::function<void(DesktopPopoverWindow&)> close;
    } ways[] = {
        {"asked to close", [](DesktopPopoverWindow& w) { w.close(); }},
        {"asked twice", [](DesktopPopoverWindow& w) { w.close(), w.close(); }},
        {"Escape",
         [](DesktopPopoverWindow& w) {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(&w, &escape);
         }},
        {"closed from outside (a click outside a popup)",
         [](DesktopPopoverWindow& w) { w.QWidget::close(); }},
        {"hidden by the platform", [](DesktopPopoverWindow& w) { w.hide(); }},
    };
    for (const auto& way : ways) {
        closes_ = 0;
        std::this_thread::sleep_for(350ms);  // clear of the previous dismissal
        ASSERT_TRUE(window_->open(std::nullopt)) << way.how;
        EXPECT_TRUE(window_->isOpen());
        EXPECT_TRUE(window_->open(std::nullopt)) << "opening an open popover changes nothing";
        settle();
        waitOutGrace();
        way.close(*window_);
        settle();
        EXPECT_FALSE(window_->isOpen()) << way.how;
        EXPECT_FALSE(window_->isVisible()) << way.how;
        EXPECT_EQ(closes_, 1) << way.how;
    }
}

TEST_P(DesktopPopoverWindowTest, ThePrewarmOfAClosedPopoverReportsOneCloseAndShowsNothing) {
    window_->prewarm();
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_FALSE(window_->isOpen());
    window_->close();
    EXPECT_EQ(closes_, 1) << "closing a closed popover reports nothing";
}

TEST_P(DesktopPopoverWindowTest, ThePrewarmOfAnOpenPopoverLeavesItOpenAndReportsNothing) {
    ASSERT_TRUE(window_->open(std::nullopt));
    settle();
    window_->prewarm();
    settle();
    EXPECT_TRUE(window_->isOpen());
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(closes_, 0);
    window_->close();
    EXPECT_EQ(closes_, 1);
}

TEST_P(DesktopPopoverWindowTest, ACloseFromOutsideRightAfterOpeningIsTheOpeningClicksTail) {
    ASSERT_TRUE(window_->open(std::nullopt));
    settle();
    window_->QWidget::close();
    EXPECT_TRUE(window_->isOpen());
    EXPECT_EQ(closes_, 0);
    waitOutGrace();
    window_->QWidget::close();
    EXPECT_FALSE(window_->isOpen());
    EXPECT_EQ(closes_, 1);
}

TEST_P(DesktopPopoverWindowTest, AnOpenRightAfterADismissalIsDeclinedButNotAfterAnAskedClose) {
    ASSERT_TRUE(window_->open(std::nullopt));
    waitOutGrace();
    window_->QWidget::close();  // dismissed from outside
    EXPECT_FALSE(window_->open(std::nullopt)) << "the click that dismissed it";
    EXPECT_FALSE(window_->isVisible());
    std::this_thread::sleep_for(std::chrono::milliseconds(ClickTiming::kReopenBlockMs));
    EXPECT_TRUE(window_->open(std::nullopt));

    waitOutGrace();
    window_->close();  // asked: the next click may open at once
    EXPECT_TRUE(window_->open(std::nullopt));
    window_->close();
}

TEST_P(DesktopPopoverWindowTest, ContentAndSizeAreTheCallers) {
    QPointer<QLabel> first = new QLabel("first");
    window_->setContent(first);
    auto* second = new QLabel("second");
    window_->setContent(second);
    EXPECT_TRUE(first.isNull()) << "the old content goes";
    EXPECT_EQ(second->parentWidget(), window_.get());
    EXPECT_EQ(window_->contentSize(), QSize(300, 400));
    window_->setContentSize(QSize(250, 120));
    EXPECT_EQ(window_->contentSize(), QSize(250, 120));
    ASSERT_TRUE(window_->open(std::nullopt));
    EXPECT_EQ(window_->size(), QSize(250, 120));
    window_->close();
}

TEST_P(DesktopPopoverWindowTest, OnlyASelfPlacedPopoverPlacesItself) {
    window_->setContentSize(QSize(200, 100));
    window_->move(3, 7);
    const QRect icon(500, 0, 22, 22);
    ASSERT_TRUE(window_->open(icon));
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (GetParam() == Placement::SelfPlaced) {
        EXPECT_EQ(window_->geometry(),
                  placePopover(QSize(200, 100), icon, QCursor::pos(), screen->availableGeometry()));
    } else {
        EXPECT_EQ(window_->pos(), QPoint(3, 7)) << "the compositor places it";
    }
    window_->close();
}

TEST_P(DesktopPopoverWindowTest, AnOpenPopoverThatGrowsIsPlacedAgainByTheSameRules) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect available = screen->availableGeometry();
    // An icon at the right end of a top panel.
    const QRect icon(available.right() - 30, available.top(), 22, 22);
    window_->setContentSize(QSize(300, 200));
    ASSERT_TRUE(window_->open(icon));
    const QPoint cursor = QCursor::pos();
    window_->setContentSize(QSize(520, 260));
    EXPECT_EQ(window_->size(), QSize(520, 260));
    if (GetParam() == Placement::SelfPlaced) {
        EXPECT_EQ(window_->geometry(), placePopover(QSize(520, 260), icon, cursor, available));
        EXPECT_TRUE(available.contains(window_->geometry()));
    }
    window_->close();
}

// The popup holds the pointer, so a right press on the icon comes to it.
TEST_P(DesktopPopoverWindowTest, ARightPressOnTheIconClosesThePopupAndIsPassedOn) {
    if (GetParam() != Placement::SelfPlaced) GTEST_SKIP() << "only a popup holds the pointer";
    std::vector<QPoint> passedOn;
    window_->setOnIconContextPress([&](QPoint at) { passedOn.push_back(at); });
    const QRect icon(600, 0, 22, 22);
    const auto press = [&](Qt::MouseButton button, QPoint global) {
        const QPointF local = window_->mapFromGlobal(QPointF(global));
        QMouseEvent event(QEvent::MouseButtonPress, local, QPointF(global), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &event);
        settle();
    };
    const struct {
        const char* what;
        Qt::MouseButton button;
        QPoint at;
        bool passed;
    } presses[] = {
        {"a right press on the icon", Qt::RightButton, icon.center(), true},
        {"a left press on the icon", Qt::LeftButton, icon.center(), false},
        {"a right press elsewhere", Qt::RightButton, QPoint(40, 500), false},
    };
    for (const auto& each : presses) {
        passedOn.clear();
        closes_ = 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(ClickTiming::kReopenBlockMs + 50));
        ASSERT_TRUE(window_->open(icon)) << each.what;
        settle();
        waitOutGrace();
        press(each.button, each.at);
        EXPECT_FALSE(window_->isOpen()) << each.what;
        EXPECT_EQ(closes_, 1) << each.what;
        EXPECT_EQ(passedOn, each.passed ? std::vector<QPoint>{each.at} : std::vector<QPoint>{})
            << each.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, DesktopPopoverWindowTest,
                         ::testing::Values(Placement::SelfPlaced, Placement::ByCompositor),
                         [](const auto& info) {
                             return info.param == Placement::SelfPlaced ? "SelfPlaced"
                                                                        : "ByCompositor";
                         });

}  // namespace
}  // namespace zuv::platform
