// The containers in a live host: long lists lay out only the rows in sight,
// scroll with the wheel and keep the state of rows scrolled away, disclosure
// groups report their own changes, and navigation links push their page and
// come back.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

#include <QImage>

namespace zuv::ui {
namespace {

using testing::Events;
using testing::findPlaced;

std::string listOf(int rows) {
    std::string children;
    for (int i = 0; i < rows; ++i) {
        children += std::string(i ? "," : "") + R"({"id":"r)" + std::to_string(i) +
                    R"(","type":"Divider","modifiers":[{"type":"frame","args":{"height":20.0}}]})";
    }
    return R"({"id":"list","type":"List","children":[)" + children + "]}";
}

int countPlaced(const kit::PlacedView& placed, kit::ViewKind kind) {
    int count = placed.kind() == kind ? 1 : 0;
    for (const auto& child : placed.children) count += countPlaced(child, kind);
    return count;
}

class ContainersLive : public ::testing::Test {
  public:
    ContainersLive() { host.resize(300, 400); }
    void show(const std::string& json) { host.render(testing::render(json, events)); }
    // Laid out and, after the scrolling of the list it may sit in, in sight.
    bool shown(const std::string& id) const {
        const auto frame = host.frameOf(id);
        const auto* list = findPlaced(host.placedRoot(), [](const kit::PlacedView& p) {
            return p.kind() == kit::ViewKind::List;
        });
        const QPointF scrolled = list ? list->contentOffset : QPointF();
        return frame && frame->translated(-scrolled).intersects(QRectF(host.rect()));
    }

    kit::ViewHost host;
    Events events;
};

TEST_F(ContainersLive, ALongListLaysOutAndPaintsOnlyTheRowsInSight) {
    show(listOf(4000));
    const int placedTexts = countPlaced(host.placedRoot(), kit::ViewKind::Divider);
    EXPECT_GT(placedTexts, 10);
    EXPECT_LT(placedTexts, 60);
    EXPECT_TRUE(shown("r0"));
    EXPECT_FALSE(host.frameOf("r3999").has_value());
    // The content is as long as all rows would be.
    const auto* list = findPlaced(host.placedRoot(), [](const kit::PlacedView& p) {
        return p.kind() == kit::ViewKind::List;
    });
    ASSERT_NE(list, nullptr);
    const QRectF first = *host.frameOf("r0");
    EXPECT_DOUBLE_EQ(list->contentSize.height(), 4000 * (first.height() + 8));
    EXPECT_FALSE(host.grabImage().isNull());
}

TEST_F(ContainersLive, AThousandRowListScrollsWithTheWheel) {
    show(listOf(1000));
    const QPointF inside(150, 200);
    ASSERT_TRUE(shown("r0"));
    const double top = host.frameOf("r0")->top();
    for (int notch = 0; notch < 5; ++notch) {
        host.scroll(inside, QPointF(0, -120));
        const auto placed = host.placedRoot();
        const auto* list = findPlaced(
            placed, [](const kit::PlacedView& p) { return p.kind() == kit::ViewKind::List; });
        ASSERT_NE(list, nullptr);
        EXPECT_NEAR(list->contentOffset.y(), 120.0 * (notch + 1), 0.01);
    }
    EXPECT_FALSE(shown("r0"));
    // Far down the list, then to its very end: the rows there are laid out.
    for (int i = 0; i < 100; ++i) host.scroll(inside, QPointF(0, -400));
    EXPECT_TRUE(shown("r999"));
    EXPECT_FALSE(host.frameOf("r0").has_value());
    EXPECT_LT(countPlaced(host.placedRoot(), kit::ViewKind::Divider), 60);
    // And back to the top.
    for (int i = 0; i < 120; ++i) host.scroll(inside, QPointF(0, 400));
    EXPECT_TRUE(shown("r0"));
    EXPECT_NEAR(host.frameOf("r0")->top(), top, 0.01);
    EXPECT_TRUE(events.empty());
}

const kit::PlacedView* scrollerNamed(const kit::ViewHost& host, const std::string& id) {
    return findPlaced(host.placedRoot(), [&id](const kit::PlacedView& p) {
        return p.kind() == kit::ViewKind::ScrollView && p.view.id() == id;
    });
}

// A strip 1000 points wide that scrolls only sideways, over a tall column in
// a scroll view of its own.
constexpr const char* kStripOverColumn = R"({"id":"page","type":"ScrollView","children":[
    {"id":"strip","type":"ScrollView","props":{"axes":"horizontal"},"children":[
        {"id":"wide","type":"Spacer","modifiers":[{"type":"frame","args":{"width":1000.0,"height":40.0}}]}]},
    {"id":"tall","type":"Spacer","modifiers":[{"type":"frame","args":{"width":10.0,"height":2000.0}}]}]})";

// The strip lies at the top of the page: once the page has scrolled it is out
// from under the pointer, so every turn meant for it comes first.
TEST_F(ContainersLive, AnUpAndDownWheelScrollsAViewThatScrollsOnlySideways) {
    show(kStripOverColumn);
    const QPointF overStrip = host.frameOf("strip")->center();
    auto offsets = [&] {
        return std::pair(scrollerNamed(host, "strip")->contentOffset.x(),
                         scrollerNamed(host, "page")->contentOffset.y());
    };
    host.scroll(overStrip, QPointF(0, -120));
    EXPECT_EQ(offsets(), std::pair(120.0, 0.0));
    // It stops at its end, 700 points along, and an up turn brings it back.
    for (int notch = 0; notch < 5; ++notch) host.scroll(overStrip, QPointF(0, -120));
    EXPECT_EQ(offsets(), std::pair(700.0, 0.0));
    host.scroll(overStrip, QPointF(0, 120));
    EXPECT_EQ(offsets(), std::pair(580.0, 0.0));
    // A sideways turn stays sideways.
    host.scroll(overStrip, QPointF(120, 0));
    EXPECT_EQ(offsets(), std::pair(460.0, 0.0));
    // At its end the strip passes the turn on to the page.
    for (int notch = 0; notch < 3; ++notch) host.scroll(overStrip, QPointF(0, -120));
    EXPECT_EQ(offsets(), std::pair(700.0, 120.0));
    host.scroll(QPointF(150, 300), QPointF(0, -120));
    EXPECT_EQ(offsets(), std::pair(700.0, 240.0));
    EXPECT_TRUE(events.empty());
}

// Both scroll directions show an indicator where the content overflows:
// the strip's runs along its bottom edge, the page's down its trailing edge.
TEST_F(ContainersLive, ScrollIndicatorsShowOnTheAxesThatOverflow) {
    show(kStripOverColumn);
    const QImage shot = host.grabImage().convertToFormat(QImage::Format_ARGB32);
    const double ratio = shot.width() / double(host.width());
    const QRectF strip = *host.frameOf("strip");
    auto darkAt = [&](QPointF at) {
        const QColor c = shot.pixelColor((at * ratio).toPoint());
        return c.alphaF() > 0.15 && c.lightnessF() < 0.8;
    };
    EXPECT_TRUE(darkAt({strip.left() + 20, strip.bottom() - 3.5}));
    EXPECT_FALSE(darkAt({strip.right() - 40, strip.bottom() - 3.5}));  // beyond the knob
    EXPECT_FALSE(darkAt({strip.left() + 20, strip.bottom() - 12}));
    EXPECT_TRUE(darkAt({host.width() - 3.5, 10}));
    shot.save(QString::fromStdString(::testing::TempDir() + "scroll-indicators.png"));
}

// Toggles "t0"… in a list; `skipped` is left out.
std::string toggleList(int rows, int skipped = -1) {
    std::string children;
    for (int i = 0; i < rows; ++i) {
        if (i == skipped) continue;
        children += std::string(children.empty() ? "" : ",") + R"({"id":"t)" + std::to_string(i) +
                    R"(","type":"Toggle","props":{"label":"Row )" + std::to_string(i) +
                    R"(","isOn":false}})";
    }
    return R"({"id":"list","type":"List","children":[)" + children + "]}";
}

TEST_F(ContainersLive, ARowScrolledAwayAndBackKeepsItsStateWhileItsIdStays) {
    const QPointF inside(150, 200);
    const auto scrollAwayAndBack = [&](const std::function<void()>& whileAway) {
        for (int i = 0; i < 40; ++i) host.scroll(inside, QPointF(0, -400));
        ASSERT_FALSE(host.findNode("t0"));
        whileAway();
        for (int i = 0; i < 40; ++i) host.scroll(inside, QPointF(0, 400));
        ASSERT_TRUE(shown("t0"));
    };
    show(toggleList(1000));
    ASSERT_TRUE(host.click("t0"));
    // Rendered again while away, with the driver's value unchanged: still on.
    scrollAwayAndBack([&] { show(toggleList(1000)); });
    ASSERT_TRUE(host.click("t0"));
    // Gone from the list while away and back again: a new toggle, seeded off.
    scrollAwayAndBack([&] {
        show(toggleList(1000, 0));
        show(toggleList(1000));
    });
    ASSERT_TRUE(host.click("t0"));
    EXPECT_EQ(events, (Events{"t0 change:true", "t0 change:false", "t0 change:true"}));
}

TEST_F(ContainersLive, ADisclosureGroupReportsItsOwnChangesOnly) {
    const std::string tree =
        R"({"id":"root","type":"VStack","children":[{"id":"more","type":"DisclosureGroup",
            "props":{"label":"More","isExpanded":true},
            "children":[{"id":"inner","type":"Divider"}]}]})";
    show(tree);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(host.frameOf("inner").has_value());
    const QRectF group = *host.frameOf("more");
    host.click(group.topLeft() + QPointF(8, 6));
    EXPECT_EQ(events, (Events{"more expand:false"}));
    EXPECT_FALSE(host.frameOf("inner").has_value());
    // The driver repeating its first state does not open the group again.
    show(tree);
    EXPECT_FALSE(host.frameOf("inner").has_value());
    host.click(group.topLeft() + QPointF(8, 6));
    EXPECT_EQ(events, (Events{"more expand:false", "more expand:true"}));
    EXPECT_TRUE(host.frameOf("inner").has_value());
}

TEST_F(ContainersLive, ANavigationLinkPushesItsPageAndTheBackButtonReturns) {
    show(R"({"id":"nav","type":"NavigationStack","children":[
        {"id":"title","type":"Divider"},
        {"id":"go","type":"NavigationLink","props":{"label":"Details"},
         "children":[{"id":"page","type":"Divider"}]}]})");
    ASSERT_TRUE(shown("title"));
    ASSERT_FALSE(host.frameOf("page").has_value());
    ASSERT_TRUE(host.click("go"));
    EXPECT_TRUE(shown("page"));
    EXPECT_FALSE(host.frameOf("title").has_value());
    // A render in between keeps the pushed page.
    show(R"({"id":"nav","type":"NavigationStack","children":[
        {"id":"title","type":"Divider"},
        {"id":"go","type":"NavigationLink","props":{"label":"Details"},
         "children":[{"id":"page","type":"Divider"},{"id":"more","type":"Divider"}]}]})");
    EXPECT_TRUE(shown("page"));
    EXPECT_TRUE(shown("more"));
    const auto* back = findPlaced(host.placedRoot(), [](const kit::PlacedView& p) {
        return p.kind() == kit::ViewKind::Button;
    });
    ASSERT_NE(back, nullptr);
    host.click(back->frame.center());
    EXPECT_TRUE(shown("title"));
    EXPECT_FALSE(host.frameOf("page").has_value());
    EXPECT_TRUE(events.empty());
}

// A pushed page sits where a root page would, centred in the room under the
// back button, which keeps the top leading corner.
TEST_F(ContainersLive, APushedPageIsCentredUnderTheBackButton) {
    show(R"({"id":"nav","type":"NavigationStack","children":[
        {"id":"go","type":"NavigationLink","props":{"label":"Details"},"children":[
            {"id":"page","type":"Rectangle","modifiers":[{"type":"frame","args":{"width":40.0,"height":40.0}}]}]}]})");
    ASSERT_TRUE(host.click("go"));
    const auto* back = findPlaced(host.placedRoot(), [](const kit::PlacedView& p) {
        return p.kind() == kit::ViewKind::Button;
    });
    ASSERT_NE(back, nullptr);
    EXPECT_LT(back->frame.left(), 1);
    EXPECT_LT(back->frame.top(), 1);
    const QRectF page = host.frameOf("page").value_or(QRectF());
    EXPECT_NEAR(page.center().x(), 150, 0.5);
    EXPECT_NEAR(page.center().y(), (back->frame.bottom() + 400) / 2, 8);
}

// A grouped form sets each section's rows on a card with the header above it
// and the footer below it; rows outside sections get a card of their own.
TEST_F(ContainersLive, AGroupedFormDrawsHeadersAndFootersOutsideTheCards) {
    show(R"({"id":"form","type":"Form","props":{"formStyle":"grouped"},"children":[
        {"id":"loose","type":"Spacer","modifiers":[{"type":"frame","args":{"height":20.0}}]},
        {"id":"s","type":"Section","props":{"header":"HEADER","footer":"Footer"},"children":[
            {"id":"one","type":"Spacer","modifiers":[{"type":"frame","args":{"height":20.0}}]},
            {"id":"two","type":"Spacer","modifiers":[{"type":"frame","args":{"height":20.0}}]}]}]})");
    const QImage shot = host.grabImage().convertToFormat(QImage::Format_ARGB32);
    shot.save(QString::fromStdString(::testing::TempDir() + "grouped-form.png"));
    const double ratio = shot.width() / double(host.width());
    const auto* section = findPlaced(host.placedRoot(), [](const kit::PlacedView& p) {
        return p.kind() == kit::ViewKind::Section;
    });
    ASSERT_NE(section, nullptr);
    const kit::PlacedView* header = nullptr;
    const kit::PlacedView* footer = nullptr;
    for (const auto& part : section->children) {
        if (part.slot == kit::SlotName::Header) header = &part;
        if (part.slot == kit::SlotName::Footer) footer = &part;
    }
    ASSERT_NE(header, nullptr);
    ASSERT_NE(footer, nullptr);
    // Just inside the cards' leading edge, where no text is drawn, darker
    // than just outside it.
    auto level = [&](double x, double y) {
        const QColor c = shot.pixelColor((QPointF(x, y) * ratio).toPoint());
        return c.redF() * c.alphaF() + (1 - c.alphaF());
    };
    auto onCard = [&](double y) { return level(6, y) < level(2, y) - 0.015; };
    EXPECT_TRUE(onCard(host.frameOf("loose")->center().y()));
    EXPECT_TRUE(onCard(host.frameOf("one")->center().y()));
    EXPECT_TRUE(onCard(host.frameOf("two")->center().y()));
    EXPECT_FALSE(onCard(header->frame.center().y()));
    EXPECT_FALSE(onCard(footer->frame.center().y()));
    EXPECT_LT(header->frame.bottom(), host.frameOf("one")->top() - 6);
    EXPECT_GT(footer->frame.top(), host.frameOf("two")->bottom() + 6);
}

}  // namespace
}  // namespace zuv::ui
