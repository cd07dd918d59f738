#include <gtest/gtest.h>

#include <cmath>

#include "kit/Views.h"

namespace zuv::kit {
namespace {

TEST(Description, DumpsWrappersOutsideIn) {
    const View view =
        text("Hi").padding(8).background(color(Color::rgb(1, 0, 0))).withId("greeting");
    EXPECT_EQ(view.dump(),
              "Background #greeting alignment=center\n"
              "  Padding top=8 leading=8 bottom=8 trailing=8\n"
              "    Text \"Hi\"\n"
              "  [layer] Color rgb(1,0,0,1)\n");
}

TEST(Description, DumpsContainersAndSlots) {
    const View view =
        vstack({text("a").withId("1"), spacer(), divider()}, HorizontalAlignment::Leading, 4);
    EXPECT_EQ(view.dump(),
              "VStack alignment=leading spacing=4\n"
              "  Text #1 \"a\"\n"
              "  Spacer\n"
              "  Divider\n");
    const View link = navigationLink(text("Go"), text("There"));
    EXPECT_EQ(link.dump(),
              "NavigationLink\n"
              "  [label] Text \"Go\"\n"
              "  [destination] Text \"There\"\n");
}

TEST(Description, CopiesShareTheirTree) {
    const View inner = text("shared");
    const View a = hstack({inner, inner});
    const View b = a;  // NOLINT: the copy is the point
    EXPECT_EQ(&a.data(), &b.data());
    EXPECT_EQ(&a.data().children[0].data(), &a.data().children[1].data());
}

TEST(Description, GroupsSpliceIntoTheirContainerWithTheirWrappers) {
    const View members = group({text("a").withId("a"), text("b").withId("b")}).opacity(0.5);
    const View single = group({text("d")}).frame(10, 10);
    const View stack = hstack({members.withId("g"), text("c"), single.withId("h")});
    EXPECT_EQ(stack.dump(),
              "HStack alignment=center\n"
              "  Opacity #g/a 0.5\n"
              "    Text #a \"a\"\n"
              "  Opacity #g/b 0.5\n"
              "    Text #b \"b\"\n"
              "  Text \"c\"\n"
              "  FixedFrame #h width=10 height=10 alignment=center\n"
              "    Text \"d\"\n");
}

Keyframe keyframe(double at, std::optional<double> opacity,
                  std::optional<double> scale = std::nullopt) {
    Keyframe frame;
    frame.progress = at;
    frame.opacity = opacity;
    frame.scale = scale;
    return frame;
}

FlexibleFrame maxWidth(double value) {
    FlexibleFrame frame;
    frame.maxWidth = value;
    return frame;
}

struct DumpCase {
    const char* name;
    View view;
    const char* expected;
};

TEST(Description, DumpsEveryValueType) {
    GradientFill angular;
    angular.kind = GradientKind::Angular;
    angular.gradient = Gradient::evenly({Color::rgb(1, 0, 0), Color::accent()});
    LazyGridContent lazy;
    lazy.items = {GridItem::fixed(100), GridItem::adaptive(80)};
    lazy.pinned.headers = true;
    EnvironmentPatch patch;
    patch.font = Font::textStyle(TextStyle::Headline);
    patch.tint = Color::secondary().opacity(0.5);
    patch.disable = true;
    patch.controls.toggle = ToggleStyle::Checkbox;
    patch.textCase = TextCase::Uppercase;
    ShapeContent arc;
    arc.shape = Shape::circle();
    arc.stroke = StrokeStyle{};
    arc.trimTo = 0.75;
    arc.rotationDegrees = -90;

    const DumpCase cases[] = {
        {"gradient", gradient(angular),
         "Gradient angular center=(0.5,0.5) startAngle=0 endAngle=6.283185307179586 "
         "stops=[rgb(1,0,0,1)@0,accent@1]\n"},
        {"lazy grid", lazyVGrid(lazy, {}),
         "LazyVGrid items=[fixed(length=100),adaptive(min=80 max=inf)] alignment=center "
         "pinnedHeaders\n"},
        {"environment", empty().environment(patch),
         "Environment font={headline} tint=secondary@0.5 disabled styles={toggle=checkbox} "
         "textCase=uppercase\n  Empty\n"},
        {"rounded", shape(Shape::roundedRectangle(CornerRadii{10, 0, 0, 10}), Color::clear()),
         "Shape shape={roundedRectangle topLeading=10 topTrailing=0 bottomLeading=0 "
         "bottomTrailing=10 continuous} fill=clear\n"},
        {"arc", shape(arc),
         "Shape shape={circle} stroke=foreground/1 trim=0...0.75 rotation=-90\n"},
        {"font", text("x").font(Font::custom("Fira", 14, FontWeight::Semibold)),
         "Environment font={custom family=\"Fira\" size=14 weight=semibold}\n  Text \"x\"\n"},
        {"animation", empty().animation(Animation::spring(0.5, 0.6).delayed(1), 7),
         "Animation spring response=0.5 damping=0.6 delay=1 value=7\n  Empty\n"},
        {"transition",
         empty().transition(Transition::asymmetric(
             Transition::move(Edge::Top),
             Transition::combined({Transition::opacity(), Transition::scale()}))),
         "Transition asymmetric(insertion: move(top), removal: combined(opacity, scale))\n  "
         "Empty\n"},
        {"keyframes",
         empty().transition(Transition::custom({keyframe(1, 1.0), keyframe(0, 0.0, 2.0)})),
         "Transition keyframes(at=0 opacity=0 scale=2, at=1 opacity=1)\n  Empty\n"},
        {"blend", empty().blendMode(BlendMode::ColorDodge), "BlendMode colorDodge\n  Empty\n"},
        {"content transition", empty().contentTransition(ContentTransition::NumericTextDown),
         "ContentTransition numericTextDown\n  Empty\n"},
        {"slider", slider({0.5, 0, 10, 0.0, nullptr}), "Slider value=0.5 range=0...10\n"},
        {"shadow", empty().shadow({}), "Shadow color=rgb(0,0,0,0.2) radius=4 x=0 y=2\n  Empty\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.view.dump(), c.expected) << c.name;
}

TEST(Description, HostileFrameValuesAreSanitised) {
    const double nan = std::nan("");
    FlexibleFrame frame;
    frame.minWidth = 200;
    frame.maxWidth = 100;
    frame.minHeight = -5;
    frame.maxHeight = nan;
    frame.idealWidth = INFINITY;
    const FlexibleFrame sanitized = empty().frame(frame).data().as<FlexibleFrame>();
    EXPECT_EQ(sanitized.minWidth, 200);
    EXPECT_EQ(sanitized.maxWidth, 200);
    EXPECT_EQ(sanitized.minHeight, 0);
    EXPECT_FALSE(sanitized.maxHeight);
    EXPECT_FALSE(sanitized.idealWidth);
    EXPECT_EQ(empty().frame(maxWidth(INFINITY)).data().as<FlexibleFrame>().maxWidth, INFINITY);
}

TEST(Transitions, KeyframesInterpolateWithoutClamping) {
    const auto sorted = Transition::custom({keyframe(0.75, 1.0), keyframe(0.25, 0.0)}).keyframes;
    EXPECT_DOUBLE_EQ(interpolateKeyframes(sorted, 0.5).opacity, 0.5);
    EXPECT_DOUBLE_EQ(interpolateKeyframes(sorted, 0).opacity, -0.5);
    EXPECT_DOUBLE_EQ(interpolateKeyframes(sorted, 1).opacity, 1.5);
    EXPECT_DOUBLE_EQ(
        interpolateKeyframes({keyframe(0, std::nullopt, 2.0), keyframe(1, std::nullopt)}, 0.5)
            .scale,
        1.5);
    EXPECT_EQ(interpolateKeyframes({}, 0.3), KeyframeValues{});
}

TEST(Animations, CurvesStartAtZeroAndArrive) {
    const Animation curves[] = {Animation::linear(1),  Animation::easeIn(1),
                                Animation::easeOut(1), Animation::easeInOut(1),
                                Animation{},           Animation::spring(0.3, 0.7)};
    for (const auto& a : curves) {
        EXPECT_EQ(a.fraction(0), 0) << a.describe();
        EXPECT_EQ(a.fraction(a.totalDuration() + 0.01), 1) << a.describe();
    }
    EXPECT_DOUBLE_EQ(Animation::linear(2).fraction(1), 0.5);
    EXPECT_NEAR(Animation::easeInOut(1).fraction(0.5), 0.5, 1e-6);
    EXPECT_EQ(Animation::linear(1).delayed(1).fraction(0.9), 0);
    EXPECT_DOUBLE_EQ(Animation::linear(0).fraction(0.001), 1);
}

}  // namespace
}  // namespace zuv::kit
