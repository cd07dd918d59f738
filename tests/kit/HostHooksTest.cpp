// The host's test hooks drive it as a user would: finding nodes and their
// frames, hovering, dropping, scrolling, navigating and grabbing pictures.

#include <gtest/gtest.h>

#include <QDir>
#include <QMimeData>
#include <QUrl>
#include <cmath>

#include "kit/Views.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {
namespace {

using Events = std::vector<std::string>;

class HostHooks : public ::testing::Test {
  protected:
    HostHooks() { host.resize(300, 200); }
    ViewHost host;
    Events events;
};

TEST_F(HostHooks, FramesAreTheLaidOutOnes) {
    host.render(vstack({color(Color::white()).frame(100, 40).withId("top"),
                        color(Color::black()).frame(60, 20).withId("bottom")},
                       HorizontalAlignment::Center, 10));
    EXPECT_EQ(host.frameOf("top"), QRectF(100, 65, 100, 40));
    EXPECT_EQ(host.frameOf("bottom"), QRectF(120, 115, 60, 20));
    EXPECT_EQ(host.frameOf("absent"), std::nullopt);
}

TEST_F(HostHooks, HoverReportsEnteringThenLeaving) {
    host.render(color(Color::white()).frame(100, 100).onHover([this](bool in) {
        events.push_back(in ? "hover:true" : "hover:false");
    }));
    host.hover({5, 5});
    host.hover({150, 100});
    host.hover({160, 110});
    host.hover({5, 5});
    host.hover({190, 140});
    host.leave();
    EXPECT_EQ(events, (Events{"hover:true", "hover:false", "hover:true", "hover:false"}));
}

TEST_F(HostHooks, DroppedFilesArriveAsOneDropOfTheirPaths) {
    host.render(
        color(Color::white()).frame(200, 100).onDrop([this](const std::vector<std::string>& items) {
            std::string joined;
            for (const auto& item : items) joined += (joined.empty() ? "" : "\n") + item;
            events.push_back("drop:" + joined);
        }));
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a b.txt"), QUrl::fromLocalFile("/tmp/c.txt")});
    host.drop({150, 100}, files);
    QMimeData link;
    link.setUrls({QUrl("https://example.org/a?b=c")});
    host.drop({150, 100}, link);
    QMimeData plain;
    plain.setText("two\nlines");
    host.drop({150, 100}, plain);
    host.drop({5, 5}, plain);  // outside the drop target
    EXPECT_EQ(events, (Events{"drop:/tmp/a b.txt\n/tmp/c.txt", "drop:https://example.org/a?b=c",
                              "drop:two\nlines"}));
}

TEST_F(HostHooks, NavigationPushesTheDestinationAndComesBack) {
    host.render(navigationStack(
        vstack({navigationLink(text("Settings"), text("Page").withId("page")).withId("link")})));
    EXPECT_EQ(host.frameOf("page"), std::nullopt);
    ASSERT_TRUE(host.click("link"));
    ASSERT_NE(host.frameOf("page"), std::nullopt);
    // The pushed page is local state: a re-render keeps it.
    host.render(navigationStack(
        vstack({navigationLink(text("Settings"), text("Page").withId("page")).withId("link")})));
    ASSERT_NE(host.frameOf("page"), std::nullopt);
    host.click(QPointF(20, 10));  // the back button at the top leading corner
    EXPECT_EQ(host.frameOf("page"), std::nullopt);
    EXPECT_NE(host.frameOf("link"), std::nullopt);
}

TEST_F(HostHooks, GrabsWhatIsShown) {
    host.render(color(Color::rgb(1, 0, 0)).frame(100, 100));
    const QImage image = host.grabImage();
    ASSERT_EQ(image.size(), QSize(300, 200));
    EXPECT_EQ(image.pixelColor(150, 100), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(10, 10), QColor(255, 0, 0));
}

// A sheet of live controls, kept as a picture to look at.
TEST_F(HostHooks, GrabsLiveControlsWithTheirWidgets) {
    auto styled = [](View view, auto set) {
        EnvironmentPatch patch;
        set(patch.controls);
        return view.environment(patch);
    };
    TextFieldContent name{"Name", "Ada", {}, {}, {}};
    TextFieldContent secret{"Password", "hunter2", {}, {}, {}};
    TextFieldContent empty{"Search", "", {}, {}, {}};
    TextFieldContent notes{"", "Multi-line\nnotes here", {}, {}, {}};
    PickerContent choice{"Size", "m", {{"s", "Small"}, {"m", "Medium"}, {"l", "Large"}}, {}};
    host.resize(320, 520);
    host.render(
        vstack({textField(name).withId("name"), secureField(secret), textField(empty),
                styled(toggle(text("Wi-Fi"), {true, {}}),
                       [](ControlStylesPatch& c) { c.toggle = ToggleStyle::Switch; }),
                toggle(text("Remember me"), {false, {}}), slider({0.3, 0, 1, std::nullopt, {}}),
                styled(picker(choice),
                       [](ControlStylesPatch& c) { c.picker = PickerStyle::Segmented; }),
                picker(choice), disclosureGroup(text("Advanced"), {text("Hidden row")}, {true, {}}),
                button(text("Save"), {}), progress({0.6, "Uploading"}),
                textEditor(notes).frame(280, 60)},
               HorizontalAlignment::Leading, 10)
            .padding(12)
            .frame(FlexibleFrame{{}, {}, INFINITY, {}, {}, INFINITY, Alignment::topLeading()})
            .background(color(Color::white())));
    const QImage image = host.grabImage();
    ASSERT_FALSE(image.isNull());
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(image.save("views-gallery/host-controls.png"));
    // The field's own widget draws its text over the painted bezel.
    const QRect field = host.frameOf("name")->toAlignedRect().adjusted(6, 4, -6, -4);
    int dark = 0;
    for (int x = field.left(); x < field.right(); ++x) {
        for (int y = field.top(); y < field.bottom(); ++y) dark += qGray(image.pixel(x, y)) < 100;
    }
    EXPECT_GT(dark, 10);
}

}  // namespace
}  // namespace zuv::kit
