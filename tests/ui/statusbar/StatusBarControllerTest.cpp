// The controller through its model and the stand-in desktop: the popover's
// opening and closing with their events, the pre-warm, the status item's
// image and title, sizes, and events of the popover's views.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui/StatusBarPopoverView.h"
#include "ui/statusbar/StatusBarTestSupport.h"

#include <QKeyEvent>
#include <QMenu>

namespace zuv::ui::testing {
namespace {

using Image = StatusItemModel::Image;

constexpr const char* kField = R"({"id": "root", "type": "VStack", "children": [
    {"id": "name", "type": "TextField", "props": {"placeholder": "Name", "text": ""}}]})";

StatusIcon iconFromJson(const std::string& json) {
    // The icon travels inside a render frame's status-bar block.
    nlohmann::json frame = {{"type", "render"},
                            {"payload", {{"statusBar", {{"icon", nlohmann::json::parse(json)}}}}}};
    return *decodedJsonFrame(frame).value().as<ZuvMessage::RenderPayload>()->statusBar->icon;
}

TEST(StatusBarController, BeforeAnyRenderTheLogoAndThePlaceholderShow) {
    ControllerFixture f;
    EXPECT_EQ(f.controller->model().image, Image::Logo);
    EXPECT_EQ(f.item->image().size, kStatusLogoSize);
    EXPECT_FALSE(f.item->image().isEmpty());
    const std::string dump = popoverPlaceholder().dump();
    EXPECT_NE(dump.find("Zuv"), std::string::npos);
    EXPECT_NE(dump.find("Waiting for content..."), std::string::npos);
    EXPECT_EQ(f.popover->contentSize(), QSize(300, 400));
}

TEST(StatusBarController, ClicksOpenAndCloseThePopoverWithOneEventEach) {
    ControllerFixture f;
    f.item->click();
    EXPECT_TRUE(f.controller->model().popoverShown);
    EXPECT_TRUE(f.popover->isOpen());
    f.item->click();
    EXPECT_FALSE(f.controller->model().popoverShown);
    f.item->click();
    f.popover->window().hide();  // Escape, focus loss or an outside click
    f.popover->close();          // a second close of a closed window reports nothing
    EXPECT_EQ(f.events, (Events{"_app appear", "_app disappear", "_app appear", "_app disappear"}));
    EXPECT_EQ(f.out.text().find("Popover prewarmed"), std::string::npos);
}

TEST(StatusBarController, EscapeClosesThePopoverOnce) {
    ControllerFixture f;
    f.item->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.popover->window(), &escape);
    EXPECT_EQ(f.events, (Events{"_app appear", "_app disappear"}));
    EXPECT_FALSE(f.controller->model().popoverShown);
}

TEST(StatusBarController, TheFirstTreePrewarmsOnceWithADisappearAndNoAppear) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(kField));
    EXPECT_TRUE(f.events.empty());  // not before 0.1 s
    ASSERT_TRUE(spinUntil([&] { return !f.events.empty(); }));
    f.controller->updateContent(nodeFromJson(kField));
    spinFor(300);
    EXPECT_EQ(f.events, Events{"_app disappear"});
    const std::string out = f.out.text();
    EXPECT_LT(out.find("\"Popover closed\""), out.find("\"Popover prewarmed\""));
    EXPECT_EQ(out.find("Popover prewarmed"), out.rfind("Popover prewarmed"));
    EXPECT_FALSE(f.popover->isOpen());
}

TEST(StatusBarController, APrewarmLeavesThePopoverTheUserOpenedOpenAndSendsNothing) {
    ControllerFixture f;
    f.item->click();  // the placeholder shows
    f.controller->updateContent(nodeFromJson(kField));
    ASSERT_TRUE(
        spinUntil([&] { return f.out.text().find("Popover prewarmed") != std::string::npos; }));
    EXPECT_TRUE(f.popover->isOpen());
    EXPECT_EQ(f.events, Events{"_app appear"});
}

TEST(StatusBarController, ARightClickWithThePopoverOpenClosesItAndShowsTheMenu) {
    ControllerFixture f;
    message::MenuItemConfig quit;
    quit.id = "quit";
    quit.title = "Quit";
    f.controller->updateMenu({quit});
    f.item->click();
    f.item->rightClick(QPoint(10, 10));
    EXPECT_FALSE(f.popover->isOpen());
    EXPECT_EQ(f.events, (Events{"_app appear", "_app disappear"}));
    ASSERT_NE(f.item->poppedUpMenu(), nullptr);
    f.item->poppedUpMenu()->close();
}

TEST(StatusBarController, ARightClickNeverOpensThePopover) {
    ControllerFixture f;
    f.item->rightClick();  // no menu at all
    f.controller->updateMenu({});
    f.item->rightClick(QPoint(10, 10));  // an empty menu
    EXPECT_EQ(f.item->poppedUpMenu(), nullptr);
    message::MenuItemConfig quit;
    quit.id = "quit";
    quit.title = "Quit";
    f.controller->updateMenu({quit});
    f.item->rightClick(QPoint(10, 10));
    ASSERT_NE(f.item->poppedUpMenu(), nullptr);
    EXPECT_EQ(f.item->poppedUpMenu(), f.controller->rightClickMenu());
    EXPECT_EQ(f.item->menu(), f.controller->rightClickMenu());
    f.item->poppedUpMenu()->close();
    EXPECT_FALSE(f.controller->model().popoverShown);
    EXPECT_TRUE(f.events.empty());
}

TEST(StatusBarController, TheStatusItemShowsWhatEachMessageSays) {
    ControllerFixture f;
    f.controller->updateStatusBar(iconFromJson(R"("star")"), "Hello");
    EXPECT_EQ(f.controller->model().image, Image::Symbol);
    EXPECT_EQ(f.controller->model().symbol->name, "star");
    EXPECT_EQ(f.controller->model().title, "Hello");
    EXPECT_EQ(f.item->title(), "Hello");
    EXPECT_EQ(f.item->toolTip(), "Hello");
    const QSizeF titled = f.item->image().size;
    f.controller->updateStatusBar(iconFromJson(R"("star")"), std::nullopt);
    EXPECT_EQ(f.item->image().size, titled);  // the title is never part of the image
    EXPECT_EQ(f.controller->model().title, "");
    EXPECT_EQ(f.item->title(), "");

    f.controller->updateStatusBar(std::nullopt, std::nullopt);
    EXPECT_EQ(f.controller->model().image, Image::None);
    EXPECT_TRUE(f.item->image().isEmpty());
    f.controller->updateStatusBar(iconFromJson(R"("no.such.symbol")"), "T");
    EXPECT_EQ(f.controller->model().image, Image::None);
    EXPECT_TRUE(f.item->image().isEmpty());
    EXPECT_EQ(f.item->title(), "T");  // the title alone
}

TEST(StatusBarController, FullConfigurationsPickWeightScaleColourAndMode) {
    using W = kit::FontWeight;
    using M = kit::SymbolRenderingMode;
    struct Case {
        const char* icon;
        W weight;
        SymbolSizeScale scale;
        std::optional<QColor> color;
        M mode = M::Monochrome;
        std::optional<QColor> secondary = {};
    };
    const QColor red = *symbolLook(iconFromJson(R"({"name": "star", "color": "red"})"))->color;
    QColor halfRed = red;
    halfRed.setAlphaF(0.5f);
    const Case cases[] = {
        {R"({"name": "star", "weight": "bold"})", W::Bold, SymbolSizeScale::Medium, {}},
        {R"({"name": "star", "weight": "Bold"})", W::Regular, SymbolSizeScale::Medium, {}},
        {R"({"name": "star", "weight": "ultralight"})", W::UltraLight, SymbolSizeScale::Medium, {}},
        {R"({"name": "star", "weight": "black"})", W::Black, SymbolSizeScale::Medium, {}},
        {R"({"name": "star", "scale": "large"})", W::Regular, SymbolSizeScale::Large, {}},
        {R"({"name": "star", "scale": "huge"})", W::Regular, SymbolSizeScale::Medium, {}},
        {R"({"name": "star", "renderingMode": "palette", "color": "red"})", W::Regular,
         SymbolSizeScale::Medium, red, M::Palette, halfRed},
        {R"({"name": "star", "renderingMode": "palette"})",
         W::Regular,
         SymbolSizeScale::Medium,
         {}},
        {R"({"name": "star", "renderingMode": "multicolor", "color": "red"})",
         W::Regular,
         SymbolSizeScale::Medium,
         {},
         M::Multicolor},
        {R"({"name": "star", "renderingMode": "hierarchical", "color": "#00ff00"})", W::Regular,
         SymbolSizeScale::Medium, QColor(0, 255, 0), M::Hierarchical},
        {R"({"name": "star", "renderingMode": "hierarchical"})",
         W::Regular,
         SymbolSizeScale::Medium,
         {},
         M::Hierarchical},
        {R"({"name": "star", "renderingMode": "Palette", "color": "red"})", W::Regular,
         SymbolSizeScale::Medium, red},
        // Eight digits carry the alpha first.
        {R"({"name": "star", "color": "#ff000080"})", W::Regular, SymbolSizeScale::Medium,
         QColor(0, 0, 128)},
    };
    EXPECT_EQ(red, QColor(255, 59, 48));
    for (const auto& c : cases) {
        const auto look = symbolLook(iconFromJson(c.icon));
        ASSERT_TRUE(look) << c.icon;
        EXPECT_EQ(look->weight, c.weight) << c.icon;
        EXPECT_EQ(look->scale, c.scale) << c.icon;
        EXPECT_EQ(look->color, c.color) << c.icon;
        EXPECT_EQ(look->mode, c.mode) << c.icon;
        EXPECT_EQ(look->secondary, c.secondary) << c.icon;
    }
    EXPECT_FALSE(symbolLook(iconFromJson(R"({"view": {"id": "v", "type": "Text"}})")));
}

TEST(StatusBarController, ViewIconsAreAtLeastTwentyTwoWideAndTwentyTwoHigh) {
    ControllerFixture f;
    f.controller->updateStatusBar(
        iconFromJson(R"({"view": {"id": "v", "type": "Rectangle", "modifiers": [
            {"type": "frame", "args": {"width": 10.0, "height": 10.0}}]}})"),
        std::nullopt);
    EXPECT_EQ(f.controller->model().image, Image::View);
    EXPECT_EQ(f.controller->model().viewWidth, 22);
    EXPECT_EQ(f.item->image().size, QSizeF(22, 22));
    f.controller->updateStatusBar(
        iconFromJson(R"({"view": {"id": "v", "type": "Rectangle", "modifiers": [
            {"type": "frame", "args": {"width": 40.0, "height": 10.0}}]}})"),
        std::nullopt);
    EXPECT_EQ(f.controller->model().viewWidth, 40);
}

TEST(StatusBarController, PopoverSizesKeepAnAbsentSideAndAreClamped) {
    ControllerFixture f;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        std::optional<double> width, height;
        QSize expected;
    };
    const Case cases[] = {
        {250.0, std::nullopt, QSize(250, 400)},
        {std::nullopt, std::nullopt, QSize(250, 400)},
        {std::nullopt, 500.0, QSize(250, 500)},
        {nan, inf, QSize(250, 500)},  // non-finite sizes keep the current ones
        {-20.0, 1e300, QSize(0, 16384)},
    };
    for (const auto& c : cases) {
        f.controller->updateWindowSize(c.width, c.height);
        EXPECT_EQ(f.popover->contentSize(), c.expected);
    }
}

TEST(StatusBarController, TypingInThePopoverReachesTheHandlerOnlyOnceOneIsSet) {
    ControllerFixture f;
    auto desktop = makeStandInDesktop();
    StatusBarController bare(std::move(desktop), f.out.stream(), f.logger);
    bare.updateContent(nodeFromJson(kField));
    ASSERT_TRUE(bare.popoverHost()->key("name", Qt::Key_A, "a"));  // no handler yet: dropped

    f.controller->updateContent(nodeFromJson(kField));
    ASSERT_TRUE(f.controller->popoverHost()->key("name", Qt::Key_A, "a"));
    ASSERT_TRUE(f.controller->popoverHost()->key("name", Qt::Key_Return));
    EXPECT_EQ(f.events, (Events{"name change:a", "name submit:a"}));
}

TEST(StatusBarController, SecureFieldTextReachesTheDriverButNeverTheLog) {
    ControllerFixture f;
    f.controller->updateContent(nodeFromJson(R"({"id": "root", "type": "VStack", "children": [
        {"id": "pin", "type": "SecureField", "props": {"text": ""}}]})"));
    ASSERT_TRUE(f.controller->popoverHost()->key("pin", Qt::Key_7, "7"));
    f.controller->applyPatches(
        patchesFromJson(R"([{"op": "props", "id": "pin", "props": {"text": "s3cret"}}])"));
    EXPECT_EQ(f.events, Events{"pin change:7"});
    const std::string log = f.dir.read("zuv.log");
    EXPECT_NE(log.find("emitEvent: change:<redacted> for node: pin"), std::string::npos) << log;
    EXPECT_NE(log.find("Applying patch: props to: pin props: <redacted>"), std::string::npos);
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
    EXPECT_EQ(log.find("change:7"), std::string::npos);
}

}  // namespace
}  // namespace zuv::ui::testing
