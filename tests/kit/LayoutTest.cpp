#include <gtest/gtest.h>

#include <cmath>

#include "ViewsTestSupport.h"
#include "kit/layout/PreparedText.h"

namespace zuv::kit {
namespace {

using testing::flexible;
using testing::frameOf;
using testing::red;

const QSizeF kPage(300, 400);

TEST(StackLayout, LeastFlexibleChildIsOfferedSpaceFirst) {
    // A child capped at 100 and a child of at least 100 share 150: 75 + 100, overflowing.
    const View stack = hstack({red().frame(flexible(std::nullopt, 100)).withId("capped"),
                               red().frame(flexible(100, std::nullopt)).withId("floored")},
                              VerticalAlignment::Center, 0);
    const View root = stack.frame(150, 50).withId("root");
    EXPECT_EQ(frameOf(root, kPage, "capped").width(), 75);
    EXPECT_EQ(frameOf(root, kPage, "floored").width(), 100);
    EXPECT_EQ(frameOf(root, kPage, "floored").right() - frameOf(root, kPage, "capped").left(), 175);
}

TEST(StackLayout, DefaultSpacingIsEightAndSpacersPushApart) {
    const View fixed = red().frame(20, 20);
    const View stack = hstack({fixed.withId("a"), spacer(), fixed.withId("b")}).frame(200, 20);
    EXPECT_EQ(frameOf(stack, kPage, "a").left(), 0);
    EXPECT_EQ(frameOf(stack, kPage, "b").right(), 200);

    const View packed = hstack({fixed.withId("a"), fixed.withId("b")});
    EXPECT_EQ(frameOf(packed, kPage, "b").left() - frameOf(packed, kPage, "a").right(), 8);
    EXPECT_EQ(LayoutEngine().sizeThatFits(packed, {}), QSizeF(48, 20));
}

TEST(StackLayout, SpacerHasAMinimumLength) {
    const View fixed = red().frame(100, 10);
    const View stack =
        hstack({fixed.withId("a"), spacer().withId("s"), fixed}, VerticalAlignment::Center, 0);
    EXPECT_EQ(frameOf(stack.frame(150, 10), kPage, "s").width(), 8);
    EXPECT_EQ(frameOf(hstack({spacer(20).withId("s")}).frame(10, 10), kPage, "s").width(), 20);
}

TEST(StackLayout, AlignsAcrossItsAxis) {
    const View stack = vstack({red().frame(100, 10), red().frame(20, 10).withId("small")},
                              HorizontalAlignment::Trailing);
    EXPECT_EQ(frameOf(stack, kPage, "small"), QRectF(80, 18, 20, 10));
    const View z = zstack({red().frame(100, 100), red().frame(20, 20).withId("small")},
                          Alignment::topLeading());
    EXPECT_EQ(frameOf(z, kPage, "small"), QRectF(0, 0, 20, 20));
}

TEST(StackLayout, DividerIsOnePointAcrossItsStack) {
    // Like any greedy view, a divider takes the length its stack is offered across.
    const View fixed = red().frame(40, 30);
    const View row =
        hstack({fixed, divider().withId("d"), fixed}).frame(FixedFrame{std::nullopt, 30, {}});
    EXPECT_EQ(frameOf(row, kPage, "d").size(), QSizeF(1, 30));
    EXPECT_EQ(frameOf(vstack({fixed, divider().withId("d"), fixed}), kPage, "d").size(),
              QSizeF(300, 1));
}

TEST(WrapperLayout, PaddingThenBackgroundCoversThePadding) {
    const View content = red().frame(40, 20);
    const View padded = content.padding(8).background(red().withId("bg"));
    EXPECT_EQ(frameOf(padded, kPage, "bg").size(), QSizeF(56, 36));
    const View reverse = content.background(red().withId("bg")).padding(8);
    EXPECT_EQ(frameOf(reverse, kPage, "bg"), QRectF(8, 8, 40, 20));
}

TEST(WrapperLayout, PaddingAroundTextAddsTheInsets) {
    const View label = text("Padding");
    const QSizeF bare = LayoutEngine().sizeThatFits(label, ProposedSize::of(kPage));
    const View padded = label.padding(8).background(red().withId("bg"));
    EXPECT_EQ(frameOf(padded, kPage, "bg").size(), bare + QSizeF(16, 16));
}

TEST(WrapperLayout, NegativePaddingPullsOutwards) {
    const View view = red().frame(40, 20).withId("inner").padding(-5).withId("outer");
    EXPECT_EQ(frameOf(view, kPage, "outer").size(), QSizeF(30, 10));
    EXPECT_EQ(frameOf(view, kPage, "inner"), QRectF(-5, -5, 40, 20));
    EXPECT_EQ(frameOf(red().frame(4, 4).padding(-10).withId("o"), kPage, "o").size(), QSizeF(0, 0));
}

TEST(WrapperLayout, FrameOrderDecidesWhatTheBackgroundCovers) {
    const View content = red().frame(40, 20);
    EXPECT_EQ(
        frameOf(content.frame(FixedFrame{100, std::nullopt, {}}).background(red().withId("bg")),
                kPage, "bg")
            .width(),
        100);
    EXPECT_EQ(
        frameOf(content.background(red().withId("bg")).frame(FixedFrame{100, std::nullopt, {}}),
                kPage, "bg")
            .width(),
        40);
}

TEST(WrapperLayout, InfiniteMaximumFillsTheProposal) {
    const View view = text("x").frame(flexible(std::nullopt, INFINITY)).withId("f");
    EXPECT_EQ(frameOf(view, kPage, "f").width(), 300);
    const View bounded = red().frame(flexible(std::nullopt, 100)).withId("f");
    EXPECT_EQ(frameOf(bounded, kPage, "f").width(), 100);
    const View floored = red().frame(20, 20).frame(flexible(60, std::nullopt)).withId("f");
    EXPECT_EQ(frameOf(floored, kPage, "f").width(), 60);
}

TEST(WrapperLayout, OverlayIsProposedThePrimarySize) {
    const View view = red().frame(50, 30).overlay(text("a long label that wraps").withId("t"),
                                                  Alignment::topLeading());
    const QRectF t = frameOf(view, kPage, "t");
    EXPECT_EQ(t.topLeft(), QPointF(0, 0));
    EXPECT_LE(t.width(), 50);
}

TEST(WrapperLayout, OffsetAndScaleLeaveLayoutAlone) {
    const View view = hstack({red().frame(10, 10).offset(50, 50).scale(3).withId("moved"),
                              red().frame(10, 10).withId("next")},
                             VerticalAlignment::Center, 0);
    EXPECT_EQ(frameOf(view, kPage, "moved"), QRectF(0, 0, 10, 10));
    EXPECT_EQ(frameOf(view, kPage, "next").left(), 10);
}

TEST(TextLayout, WrapsWithinTheProposalAndHonoursALineLimit) {
    const std::string words = "the quick brown fox jumps over the lazy dog again and again";
    const Environment env;
    TextContent content;
    content.runs.push_back(TextRun{});
    content.runs[0].text = words;
    const auto oneLine = PreparedText::make(content, env, std::nullopt, std::nullopt);
    EXPECT_EQ(oneLine->lineCount(), 1);
    const auto wrapped = PreparedText::make(content, env, 80.0, std::nullopt);
    EXPECT_GT(wrapped->lineCount(), 2);
    EXPECT_LE(wrapped->size().width(), 80);
    EXPECT_FALSE(wrapped->truncated());

    content.lineLimit = 2;
    const auto limited = PreparedText::make(content, env, 80.0, std::nullopt);
    EXPECT_EQ(limited->lineCount(), 2);
    EXPECT_TRUE(limited->truncated());
    EXPECT_LT(limited->size().height(), wrapped->size().height());

    const QSizeF inStack = LayoutEngine().sizeThatFits(text(content), {80.0, std::nullopt});
    EXPECT_EQ(inStack, limited->size());
}

TEST(TextLayout, ShrinksToTheMinimumScaleBeforeTruncating) {
    TextContent content;
    content.runs.push_back(TextRun{});
    content.runs[0].text = "A heading that is too wide";
    content.lineLimit = 1;
    const auto natural = PreparedText::make(content, {}, std::nullopt, std::nullopt);
    const double narrower = natural->size().width() * 0.8;
    EXPECT_TRUE(PreparedText::make(content, {}, narrower, std::nullopt)->truncated());
    content.minimumScaleFactor = 0.5;
    const auto scaled = PreparedText::make(content, {}, narrower, std::nullopt);
    EXPECT_FALSE(scaled->truncated());
    EXPECT_LT(scaled->scale(), 1);
    EXPECT_GE(scaled->scale(), 0.5);
}

TEST(TextLayout, FontSizeFollowsTheEnvironment) {
    const QSizeF body = LayoutEngine().sizeThatFits(text("Hello"), {});
    const QSizeF title =
        LayoutEngine().sizeThatFits(text("Hello").font(Font::textStyle(TextStyle::LargeTitle)), {});
    EXPECT_GT(title.height(), body.height() * 1.6);
    EXPECT_EQ(LayoutEngine().sizeThatFits(text(""), {}), QSizeF(0, 0));
}

TEST(ImageLayout, PicturesKeepTheirSizeUnlessResizable) {
    ImageContent content;
    content.picture = std::make_shared<const QImage>(QImage(40, 20, QImage::Format_ARGB32));
    const LayoutEngine engine;
    EXPECT_EQ(engine.sizeThatFits(image(content), {200.0, 200.0}), QSizeF(40, 20));
    content.resizable = true;
    EXPECT_EQ(engine.sizeThatFits(image(content), {200.0, 200.0}), QSizeF(200, 200));
    content.contentMode = ContentMode::Fit;
    EXPECT_EQ(engine.sizeThatFits(image(content), {200.0, 200.0}), QSizeF(200, 100));
    content.contentMode = ContentMode::Fill;
    EXPECT_EQ(engine.sizeThatFits(image(content), {200.0, 200.0}), QSizeF(400, 200));
    EXPECT_EQ(engine.sizeThatFits(image(content), {}), QSizeF(40, 20));
}

TEST(ImageLayout, UnknownSymbolsTakeNoSpace) {
    EXPECT_EQ(LayoutEngine().sizeThatFits(symbol("no.such.symbol"), {}), QSizeF(0, 0));
    const QSizeF star = LayoutEngine().sizeThatFits(symbol("star.fill"), {});
    EXPECT_GT(star.width(), 10);
    EXPECT_EQ(star.width(), star.height());
}

TEST(GreedyLayout, ColoursShapesAndGradientsTakeWhatIsOffered) {
    const View greedy[] = {red(), shape(Shape::capsule()), gradient(GradientFill{})};
    for (const auto& view : greedy) {
        EXPECT_EQ(LayoutEngine().sizeThatFits(view, {123.0, 45.0}), QSizeF(123, 45));
    }
}

struct TrackCase {
    const char* name;
    std::vector<GridItem> items;
    std::vector<double> expectedLefts;
    std::vector<double> expectedWidths;
};

TEST(LazyGridLayout, ColumnWidthsFollowTheirItems) {
    const TrackCase cases[] = {
        {"fixed and flexible", {GridItem::fixed(100), GridItem::flexible()}, {0, 108}, {100, 192}},
        {"two flexible", {GridItem::flexible(), GridItem::flexible()}, {0, 154}, {146, 146}},
        {"bounded flexible",
         {GridItem::flexible(10, 50), GridItem::flexible()},
         {0, 58},
         {50, 242}},
        {"adaptive",
         {GridItem::adaptive(80)},
         {0, 300.0 / 3 + 8.0 / 3, 2 * (284.0 / 3 + 8)},
         {284.0 / 3, 284.0 / 3, 284.0 / 3}},
    };
    for (const auto& c : cases) {
        LazyGridContent content;
        content.items = c.items;
        std::vector<View> cells;
        for (std::size_t i = 0; i < c.expectedWidths.size(); ++i) {
            cells.push_back(red().withId("c" + std::to_string(i)));
        }
        const View grid = lazyVGrid(content, cells);
        for (std::size_t i = 0; i < c.expectedWidths.size(); ++i) {
            const QRectF cell = frameOf(grid, kPage, "c" + std::to_string(i));
            EXPECT_NEAR(cell.width(), c.expectedWidths[i], 1e-9) << c.name << " " << i;
            EXPECT_NEAR(cell.left(), c.expectedLefts[i], 1e-9) << c.name << " " << i;
        }
    }
}

TEST(LazyGridLayout, CellsFlowIntoRows) {
    LazyGridContent content;
    content.items = {GridItem::fixed(50), GridItem::fixed(50)};
    content.spacing = 4;
    const View grid = lazyVGrid(
        content, {red().frame(10, 10), red().frame(10, 30), red().frame(10, 10).withId("third")});
    const QRectF third =
        frameOf(grid.frame(FixedFrame{108, std::nullopt, Alignment::topLeading()}), kPage, "third");
    EXPECT_EQ(third.top(), 34);
    EXPECT_EQ(third.center().x(), 25);
}

TEST(LazyGridLayout, ASectionsCellsAndTheCellsAfterItStartLinesOfTheirOwn) {
    LazyGridContent content;
    content.items = {GridItem::fixed(50), GridItem::fixed(50)};
    content.spacing = 4;
    const View grid = lazyVGrid(content, {red().frame(10, 10).withId("before"),
                                          section({red().frame(10, 10).withId("inside")}),
                                          red().frame(10, 10).withId("after")});
    const QRectF before = frameOf(grid, kPage, "before");
    const QRectF inside = frameOf(grid, kPage, "inside");
    const QRectF after = frameOf(grid, kPage, "after");
    EXPECT_EQ(inside.left(), before.left());
    EXPECT_EQ(inside.top(), before.bottom() + 4);
    EXPECT_EQ(after.left(), before.left());
    EXPECT_EQ(after.top(), inside.bottom() + 4);
}

TEST(GridLayout, ColumnsAreAsWideAsTheirWidestCell) {
    const View g = grid({gridRow({red().frame(30, 10), red().frame(10, 10).withId("b")}),
                         gridRow({red().frame(60, 10).withId("c"), red().frame(20, 10)})});
    EXPECT_EQ(frameOf(g, kPage, "c").left(), 0);
    EXPECT_EQ(frameOf(g, kPage, "b").center().x(), 60 + 8 + 10);
    EXPECT_EQ(LayoutEngine().sizeThatFits(g, {}), QSizeF(88, 28));
}

TEST(ScrollLayout, ContentIsUnboundedAlongTheScrollAxis) {
    std::vector<View> rows;
    for (int i = 0; i < 50; ++i) rows.push_back(red().frame(FixedFrame{std::nullopt, 20, {}}));
    const View scroller =
        scrollView(vstack(rows, HorizontalAlignment::Center, 0).withId("content")).withId("s");
    EXPECT_EQ(frameOf(scroller, kPage, "s").size(), kPage);
    EXPECT_EQ(frameOf(scroller, kPage, "content").size(), QSizeF(300, 1000));
    const PlacedView placed = LayoutEngine().layout(scroller, kPage);
    EXPECT_EQ(placed.contentSize, QSizeF(300, 1000));
}

TEST(ListLayout, RowsAreInsetAndStacked) {
    const View l = list({text("one").withId("a"), text("two").withId("b")});
    const QRectF a = frameOf(l, kPage, "a");
    const QRectF b = frameOf(l, kPage, "b");
    EXPECT_EQ(a.topLeft(), QPointF(8, 4));
    EXPECT_EQ(b.top(), a.bottom() + 8);
    EXPECT_EQ(frameOf(l.withId("l"), kPage, "l").size(), kPage);
}

TEST(ControlLayout, LabelsSitInTheirControls) {
    const View b = button(text("OK").withId("label"), {}).withId("b");
    const QRectF frame = frameOf(b, kPage, "b");
    const QRectF label = frameOf(b, kPage, "label");
    EXPECT_EQ(frame.width(), label.width() + 20);
    EXPECT_EQ(frame.center(), label.center());
    const View field = textField({"Name", "", nullptr, nullptr, {}}).withId("f");
    EXPECT_EQ(frameOf(field, kPage, "f").width(), 300);
}

TEST(HostileLayout, NeverCrashesOrHangs) {
    const double nan = std::nan("");
    const View hostile = vstack(
        {red().frame(nan, -INFINITY), red().frame(flexible(nan, -5, INFINITY, nan)),
         text("x").padding(EdgeInsets{nan, INFINITY, -1e300, 1e300}), red().scale(0).scale(-3),
         hstack({spacer(nan), spacer(-4)}, VerticalAlignment::Center, nan),
         lazyVGrid(
             LazyGridContent{{GridItem::adaptive(0, nan), GridItem::fixed(-3)}, {}, 0, {}, {}, 0},
             {red(), red(), red()}),
         image(ImageContent{}),
         text(TextContent{{TextRun{}}, -3, TruncationMode::Head, nan, true})});
    const QSizeF proposals[] = {{0, 0},     {-10, -10}, {nan, nan}, {INFINITY, INFINITY},
                                {1e9, 1e9}, {300, 400}};
    for (const auto& p : proposals) {
        const PlacedView placed = LayoutEngine().layout(hostile, p);
        EXPECT_FALSE(std::isnan(placed.frame.width()));
        EXPECT_GE(placed.frame.width(), 0);
    }
}

}  // namespace
}  // namespace zuv::kit
