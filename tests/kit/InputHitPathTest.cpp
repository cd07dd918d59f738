#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ViewsTestSupport.h"
#include "kit/input/HitPath.h"

namespace zuv::kit {
namespace {

using testing::red;

PlacedView layout(const View& view, QSizeF size = {100, 100}) {
    return LayoutEngine().layout(view, size);
}

// The id of the deepest view on the path that has one; "" when none.
std::string deepestId(const HitPath& path) {
    for (auto view = path.views().rbegin(); view != path.views().rend(); ++view)
        if (!(*view)->view.id().empty()) return (*view)->view.id();
    return "";
}

PlacedView* findKind(PlacedView& node, ViewKind kind) {
    if (node.kind() == kind) return &node;
    for (auto& child : node.children)
        if (auto* found = findKind(child, kind)) return found;
    return nullptr;
}

View box(const std::string& id, double side = 20) {
    return red().frame(side, side).withId(id);
}

View topLeading(std::vector<View> children) {
    return zstack(std::move(children), Alignment::topLeading())
        .frame(100, 100, Alignment::topLeading());
}

View rows(int count) {
    std::vector<View> children;
    for (int i = 0; i < count; ++i)
        children.push_back(red().frame(100, 50).withId("row" + std::to_string(i)));
    return vstack(std::move(children), HorizontalAlignment::Center, 0);
}

TEST(InputHitPath, FollowsWhatPaintingDraws) {
    struct Case {
        const char* name;
        View view;
        QPointF point;
        std::string expected;
        std::function<void(PlacedView&)> adjust = nullptr;
    };
    auto scrolledBy = [](double y) {
        return [y](PlacedView& root) {
            findKind(root, ViewKind::ScrollView)->contentOffset = {0, y};
        };
    };
    const View scroller = scrollView(rows(10)).frame(100, 100).withId("scroller");
    const Case cases[] = {
        {"plain", topLeading({box("box")}), {5, 5}, "box"},
        {"outside", topLeading({box("box")}), {30, 30}, ""},
        {"offset moves the hit area", topLeading({box("box").offset(50, 0)}), {55, 5}, "box"},
        {"offset leaves its old place",
         topLeading({box("box").offset(50, 0).withId("moved")}),
         {5, 5},
         ""},
        {"scale about the leading corner",
         topLeading({box("box").scale(2, UnitPoint{0, 0})}),
         {35, 35},
         "box"},
        {"scale about the centre", zstack({box("box").scale(2)}), {32, 32}, "box"},
        {"scale to zero takes no hits", zstack({box("box").scale(0)}), {50, 50}, ""},
        {"opacity zero takes no hits", zstack({box("box").opacity(0)}), {50, 50}, ""},
        {"topmost sibling wins", zstack({box("under", 50), box("over", 50)}), {50, 50}, "over"},
        {"clear colour lets hits through",
         zstack({box("under", 50), color(Color::clear()).frame(50, 50).withId("glass")}),
         {50, 50},
         "under"},
        {"background's content lies above its layer",
         box("content", 50).background(box("layer", 50)),
         {50, 50},
         "content"},
        {"overlay lies above its content",
         box("content", 50).overlay(box("layer", 50)),
         {50, 50},
         "layer"},
        {"circle outline",
         zstack({shape(Shape::circle(), Color::rgb(1, 0, 0)).frame(100, 100).withId("circle")}),
         {50, 50},
         "circle"},
        {"circle corner is not the circle",
         zstack({box("under", 100),
                 shape(Shape::circle(), Color::rgb(1, 0, 0)).frame(100, 100).withId("circle")}),
         {2, 2},
         "under"},
        {"scroll content at rest", scroller, {50, 10}, "row0"},
        {"scrolled content", scroller, {50, 10}, "row2", scrolledBy(120)},
        {"scrolled-away content is clipped", scroller, {50, 110}, "", scrolledBy(120)},
    };
    for (const auto& c : cases) {
        PlacedView root = layout(c.view);
        if (c.adjust) c.adjust(root);
        EXPECT_EQ(deepestId(HitPath::at(root, c.point)), c.expected) << c.name;
    }
}

TEST(InputHitPath, DeepestTapWinsAndTransparentPartsOfATapCount) {
    std::string tapped;
    auto onTap = [&tapped](std::string name) { return [&tapped, name] { tapped = name; }; };
    const View view = zstack({
        red().frame(100, 100).onTap(onTap("under")),
        shape(Shape::circle(), Color::rgb(0, 0, 1)).frame(100, 100).onTap(onTap("circle")),
        red().frame(20, 20).onTap(onTap("centre")).padding(5).onTap(onTap("ring")),
    });
    const PlacedView root = layout(view);
    const struct {
        QPointF point;
        const char* expected;
    } cases[] = {
        {{50, 50}, "centre"}, {{37, 37}, "ring"}, {{70, 50}, "circle"}, {{2, 2}, "circle"}};
    for (const auto& c : cases) {
        const PlacedView* tap = HitPath::at(root, c.point).tapTarget();
        ASSERT_NE(tap, nullptr) << c.expected;
        tap->data().as<TapWrapper>().onTap();
        EXPECT_EQ(tapped, c.expected);
    }
    EXPECT_EQ(HitPath::at(root, {150, 50}).tapTarget(), nullptr);
}

TEST(InputHitPath, PresentationsMoveHitsWithTheDrawing) {
    const PlacedView root = layout(topLeading({box("box")}));
    const PlacedView* boxPlaced = &root.children.front().children.front();
    ASSERT_EQ(boxPlaced->view.id(), "box");
    const PresentationMap moved{{boxPlaced, Presentation::moved({50, 0})}};
    EXPECT_EQ(deepestId(HitPath::at(root, {55, 5}, &moved)), "box");
    EXPECT_EQ(deepestId(HitPath::at(root, {5, 5}, &moved)), "");
    const PresentationMap faded{{boxPlaced, Presentation::faded(0)}};
    EXPECT_EQ(deepestId(HitPath::at(root, {5, 5}, &faded)), "");
}

TEST(InputHitPath, FindsTheHandlersAlongThePath) {
    const View item = button(text("Open"), {});
    const View inner = red()
                           .frame(50, 50)
                           .tooltip("")
                           .contextMenu({item})
                           .onDrop([](const std::vector<std::string>&) {})
                           .tooltip("tip");
    const View view =
        scrollView(vstack({inner.contextMenu({})}), Axes{false, true}).frame(100, 100);
    const PlacedView root = layout(view);
    const HitPath path = HitPath::at(root, {50, 20});
    EXPECT_EQ(path.views().front(), &root);
    EXPECT_EQ(path.tooltip(), std::optional<std::string>(""));
    ASSERT_NE(path.contextMenuOwner(), nullptr);
    EXPECT_EQ(path.contextMenuOwner()->data().slotViews.size(), 1u);
    EXPECT_NE(path.dropTarget(), nullptr);
    ASSERT_NE(path.scrollTarget(Axis::Vertical), nullptr);
    EXPECT_EQ(path.scrollTarget(Axis::Vertical)->kind(), ViewKind::ScrollView);
    EXPECT_EQ(path.scrollTarget(Axis::Horizontal), nullptr);

    const HitPath outside = HitPath::at(root, {50, 90});
    EXPECT_FALSE(outside.tooltip());
    EXPECT_EQ(outside.contextMenuOwner(), nullptr);
    EXPECT_EQ(outside.dropTarget(), nullptr);
    EXPECT_NE(outside.scrollTarget(Axis::Vertical), nullptr);
}

TEST(InputHitPath, HoverRegionsTrackOnTheirOwn) {
    auto region = [](View view, std::string id) { return view.onHover([](bool) {}).withId(id); };
    const View view = zstack({
        region(region(red().frame(60, 60), "inner").frame(100, 100), "outer"),
        box("cover", 100),
        region(red().frame(10, 10), "aside").offset(40, 0),
    });
    const PlacedView root = layout(view);
    auto ids = [&root](QPointF point) {
        std::vector<std::string> found;
        for (const PlacedView* region : hoverRegionsAt(root, point))
            found.push_back(region->view.id());
        return found;
    };
    EXPECT_EQ(ids({50, 50}), (std::vector<std::string>{"outer", "inner"}));
    EXPECT_EQ(ids({5, 5}), (std::vector<std::string>{"outer"}));
    EXPECT_EQ(ids({92, 50}), (std::vector<std::string>{"outer", "aside"}));
    EXPECT_TRUE(ids({150, 50}).empty());
}

TEST(InputHitPath, ContentOffsetsStayWithinTheContent) {
    PlacedView root = layout(scrollView(rows(4)).frame(100, 100));
    const PlacedView& scroller = *findKind(root, ViewKind::ScrollView);
    const struct {
        QPointF wanted, expected;
    } cases[] = {{{0, 50}, {0, 50}},
                 {{0, 500}, {0, 100}},
                 {{0, -5}, {0, 0}},
                 {{30, 20}, {0, 20}},
                 {{0, qQNaN()}, {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(clampedContentOffset(scroller, c.wanted), c.expected);
    EXPECT_EQ(clampedContentOffset(root, {0, 50}), QPointF(0, 0));
}

}  // namespace
}  // namespace zuv::kit
