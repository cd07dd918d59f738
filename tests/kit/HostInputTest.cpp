// Input in the live host, hit as painting draws: taps through offsets and
// scales, the deepest tap winning, hover regions each on their own, context
// menus whose items are views, drops, tooltips, the wheel and focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>
#include <QUrl>
#include <string>
#include <vector>

#include "kit/Views.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {
namespace {

using Events = std::vector<std::string>;

class HostInput : public ::testing::Test {
  protected:
    HostInput() { host.resize(300, 200); }

    std::function<void()> tapped(std::string id) {
        return [this, id] { events.push_back(id + ":click"); };
    }
    std::function<void(bool)> hovered(std::string id) {
        return
            [this, id](bool in) { events.push_back(id + (in ? ":hover:true" : ":hover:false")); };
    }

    ViewHost host;
    Events events;
};

// Whatever the page holds sits at the top leading corner.
View page(View content) {
    return zstack({std::move(content)}, Alignment::topLeading())
        .frame(300, 200, Alignment::topLeading());
}

View circle(Color fill) {
    return shape(Shape::circle(), fill);
}

TEST_F(HostInput, TapsFollowOffsetsAndScalesAndTakeTheWholeFrame) {
    // A circle in a tappable 100×100 frame, moved by (100, 20), then halved
    // about the top leading corner: it shows at (50, 10), 50×50.
    const View tappable = circle(Color::rgb(1, 0, 0))
                              .frame(100, 100)
                              .onTap(tapped("circle"))
                              .offset(100, 20)
                              .scale(0.5, UnitPoint{0, 0});
    host.render(page(tappable));
    struct Case {
        QPointF at;
        bool reports;
    };
    const Case cases[] = {
        {{52, 12}, true},    // the transparent corner of the frame
        {{75, 35}, true},    // the circle's centre
        {{98, 58}, true},    // the far corner
        {{102, 35}, false},  // past the scaled frame
        {{20, 80}, false},   // where the frame is laid out, unmoved
    };
    for (const Case& c : cases) {
        events.clear();
        host.click(c.at);
        EXPECT_EQ(events.size(), c.reports ? 1U : 0U) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(HostInput, TheDeepestTapWins) {
    const View inner = color(Color::rgb(0, 0, 1)).frame(40, 40).onTap(tapped("inner"));
    const View outer =
        zstack({color(Color::clear()), inner}).frame(200, 150).onTap(tapped("outer"));
    host.render(page(outer));
    host.click(QPointF(100, 75));  // the inner square, centred
    host.click(QPointF(10, 10));   // the outer frame's clear corner
    EXPECT_EQ(events, (Events{"inner:click", "outer:click"}));
}

TEST_F(HostInput, NestedHoverRegionsEachEnterAndLeaveOnTheirOwn) {
    const View inner = color(Color::rgb(0, 0, 1)).frame(40, 40).onHover(hovered("inner"));
    host.render(
        page(zstack({color(Color::white()), inner}).frame(200, 150).onHover(hovered("outer"))));
    host.hover({10, 10});
    host.hover({100, 75});
    host.hover({105, 80});
    host.hover({10, 10});
    host.hover({250, 180});
    host.hover({100, 75});
    host.leave();
    EXPECT_EQ(events, (Events{"outer:hover:true", "inner:hover:true", "inner:hover:false",
                              "outer:hover:false", "outer:hover:true", "inner:hover:true",
                              "outer:hover:false", "inner:hover:false"}));
}

TEST_F(HostInput, AHoverRegionMadeAfreshStartsOutside) {
    auto region = [this](const std::string& id) {
        return color(Color::white()).frame(100, 100).onHover(hovered(id)).withId(id);
    };
    host.render(page(region("a")));
    host.hover({50, 50});
    host.render(page(region("b")));  // a new place: "a" is gone without a word
    host.hover({60, 60});
    host.hover({250, 180});
    EXPECT_EQ(events, (Events{"a:hover:true", "b:hover:true", "b:hover:false"}));
}

TEST_F(HostInput, TheDeepestDropTargetTakesTheDrop) {
    auto dropped = [this](std::string id) {
        return [this, id](const std::vector<std::string>& items) {
            events.push_back(id + ":" + std::to_string(items.size()));
        };
    };
    const View inner = color(Color::rgb(0, 0, 1)).frame(40, 40).onDrop(dropped("inner"));
    host.render(
        page(zstack({color(Color::white()), inner}).frame(200, 150).onDrop(dropped("outer"))));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a"), QUrl::fromLocalFile("/tmp/b")});
    host.drop({100, 75}, files);
    host.drop({10, 10}, files);
    QMimeData nothing;
    host.drop({10, 10}, nothing);
    EXPECT_EQ(events, (Events{"inner:2", "outer:2"}));
}

// The menu the last secondary click opened.
QMenu* openMenu(ViewHost& host) {
    const auto menus = host.findChildren<QMenu*>();
    return menus.isEmpty() ? nullptr : menus.back();
}

TEST_F(HostInput, AContextMenuShowsItsItemViewsAndRunsTheirActions) {
    auto menuOwner = [this](int generation) {
        auto action = [this, generation] {
            events.push_back("copy#" + std::to_string(generation));
        };
        return color(Color::white())
            .frame(100, 100)
            .contextMenu({button(text("Copy"), {ButtonRole::None, action}).withId("copy"),
                          divider(), text("Read only")})
            .withId("owner");
    };
    host.render(page(menuOwner(1)));
    host.contextClick({50, 50});
    QMenu* menu = openMenu(host);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text(), "Copy");
    EXPECT_TRUE(menu->actions()[1]->isSeparator());
    EXPECT_FALSE(menu->actions()[2]->isEnabled());
    menu->actions()[0]->trigger();
    menu->close();
    // Once the owner is gone, a menu still open does nothing.
    host.render(page(menuOwner(2)));
    host.contextClick({50, 50});
    menu = openMenu(host);
    ASSERT_NE(menu, nullptr);
    host.render(page(text("gone")));
    menu->actions()[0]->trigger();
    menu->close();
    EXPECT_EQ(events, (Events{"copy#1"}));
    // Nothing to offer: no menu.
    const auto before = host.findChildren<QMenu*>().size();
    host.contextClick({50, 50});
    EXPECT_EQ(host.findChildren<QMenu*>().size(), before);
}

TEST_F(HostInput, TooltipsShowTheDeepestText) {
    host.show();
    const View inner = color(Color::rgb(0, 0, 1)).frame(40, 40).tooltip("inner tip");
    host.render(page(zstack({color(Color::white()), inner}).frame(200, 150).tooltip("outer tip")));
    auto tipAt = [this](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, host.mapToGlobal(at));
        QApplication::sendEvent(&host, &help);
        return help.isAccepted() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt({100, 75}), "inner tip");
    EXPECT_EQ(tipAt({10, 10}), "outer tip");
    EXPECT_EQ(tipAt({250, 180}), "");
}

TEST_F(HostInput, TheWheelScrollsTheScrollViewAlongItsAxis) {
    std::vector<View> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(color(Color::rgb(0, 0, 1)).frame(100, 50));
    const View across =
        scrollView(hstack(std::move(cells)), Axes{true, false}).withId("across").frame(200, 50);
    std::vector<View> rows{across};
    for (int i = 0; i < 6; ++i) rows.push_back(color(Color::white()).frame(200, 50));
    host.render(page(scrollView(vstack(std::move(rows), HorizontalAlignment::Leading, 0))
                         .withId("down")
                         .frame(200, 150)));
    auto offsetOf = [this](const std::string& id) { return host.findNode(id)->scrollOffset; };
    host.scroll({100, 25}, {-40, 0});   // across, over the row that scrolls across
    host.scroll({100, 25}, {0, -30});   // a plain wheel over the same row moves it across too
    host.scroll({100, 100}, {0, -30});  // down, below that row
    EXPECT_EQ(offsetOf("down"), QPointF(0, 30));
    EXPECT_EQ(offsetOf("across"), QPointF(70, 0));
}

TEST_F(HostInput, AClickOnAFieldsBezelFocusesItsWidget) {
    host.show();
    host.render(page(textField({"Name", "Ada", {}, {}, {}}).withId("name").frame(200, 40)));
    const QPointF bezel = host.frameOf("name")->topLeft() + QPointF(1, 1);
    auto* field = host.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    ASSERT_FALSE(field->geometry().contains(bezel.toPoint()));
    host.click(bezel);
    EXPECT_EQ(host.focusWidget(), field);
}

}  // namespace
}  // namespace zuv::kit
