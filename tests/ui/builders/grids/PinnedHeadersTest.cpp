// Section headers and footers of a lazy grid in a scroll view stay in sight
// while their section scrolls past, when the grid pins them.

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

namespace zuv::ui {
namespace {

// Two sections of ten 30-point cells under a 200 × 150 scroll view.
std::string scrollingGrid(const char* pinned, bool horizontal = false) {
    auto section = [&](const char* id, const char* color) {
        std::string cells;
        for (int i = 0; i < 10; ++i) {
            if (i) cells += ",";
            cells += std::string(R"({"id":")") + id + std::to_string(i) +
                     R"(","type":"Rectangle","modifiers":[{"type":"frame","args":{)" +
                     (horizontal ? R"("width":30.0)" : R"("height":30.0)") +
                     R"(}},{"type":"fill","args":{"color":")" + color + R"("}}]})";
        }
        return std::string(R"({"id":")") + id + R"(","type":"Section","props":{"header":"Head )" +
               id + R"(","footer":"Foot )" + id + R"("},"children":[)" + cells + "]}";
    };
    return std::string(R"({"id":"scroll","type":"ScrollView","props":{"axes":")") +
           (horizontal ? "horizontal" : "vertical") + R"("},"children":[{"id":"grid","type":")" +
           (horizontal ? "LazyHGrid" : "LazyVGrid") + R"(","props":{"pinnedViews":)" + pinned +
           "},\"children\":[" + section("a", "red") + "," + section("b", "blue") + "]}]}";
}

const kit::PlacedView* findKind(const kit::PlacedView& placed, kit::ViewKind kind) {
    if (placed.kind() == kind) return &placed;
    for (const auto& child : placed.children) {
        if (const auto* found = findKind(child, kind)) return found;
    }
    return nullptr;
}

// The on-screen frames of the grid's headers and footers, in order.
struct Spans {
    std::vector<QRectF> headers;
    std::vector<QRectF> footers;
};

Spans spansOf(const kit::ViewHost& host, kit::ViewKind gridKind) {
    const auto* scroller = findKind(host.placedRoot(), kit::ViewKind::ScrollView);
    const auto* grid = findKind(host.placedRoot(), gridKind);
    Spans spans;
    if (!scroller || !grid) return spans;
    for (const auto& child : grid->children) {
        if (!child.slot) continue;
        const QRectF shown = child.frame.translated(-scroller->contentOffset);
        (*child.slot == kit::SlotName::Header ? spans.headers : spans.footers).push_back(shown);
    }
    return spans;
}

TEST(PinnedHeaders, HeadersStayAtTheTopOfTheirSection) {
    struct Case {
        const char* pinned;
        double scrolled;
        bool headerPinned;
    };
    for (const Case c :
         {Case{"[]", 100, false}, Case{R"(["HEADER"])", 100, true},
          Case{R"(["sectionHeaders"])", 200, true}, Case{R"(["footer"])", 100, false}}) {
        SCOPED_TRACE(std::string(c.pinned) + " scrolled " + std::to_string(c.scrolled));
        testing::Events events;
        kit::ViewHost host;
        host.resize(200, 150);
        host.render(testing::render(scrollingGrid(c.pinned), events));
        const Spans before = spansOf(host, kit::ViewKind::LazyVGrid);
        ASSERT_EQ(before.headers.size(), 2u);
        host.scroll({100, 75}, {0, -c.scrolled});
        const Spans after = spansOf(host, kit::ViewKind::LazyVGrid);
        ASSERT_EQ(after.headers.size(), 2u);
        EXPECT_DOUBLE_EQ(after.headers[0].top(),
                         c.headerPinned ? 0 : before.headers[0].top() - c.scrolled);
        // The next section's header scrolls with its section.
        EXPECT_DOUBLE_EQ(after.headers[1].top(), before.headers[1].top() - c.scrolled);
    }
}

TEST(PinnedHeaders, TheNextSectionPushesAPinnedHeaderOut) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(200, 150);
    host.render(testing::render(scrollingGrid(R"(["header","footer"])"), events));
    const Spans before = spansOf(host, kit::ViewKind::LazyVGrid);
    ASSERT_EQ(before.footers.size(), 2u);
    // Scrolled until the second header is 5 points below the top.
    host.scroll({100, 75}, {0, -(before.headers[1].top() - 5)});
    const Spans after = spansOf(host, kit::ViewKind::LazyVGrid);
    EXPECT_DOUBLE_EQ(after.headers[1].top(), 5);
    // The first section's footer, pinned, never rises above its own header.
    EXPECT_LE(after.headers[0].bottom(), after.footers[0].top());
    EXPECT_LT(after.footers[0].bottom(), 5.0 + 1e-9);
}

TEST(PinnedHeaders, FootersStayAtTheBottomWhileTheirSectionIsShown) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(200, 150);
    host.render(testing::render(scrollingGrid(R"(["sectionfooters"])"), events));
    const Spans spans = spansOf(host, kit::ViewKind::LazyVGrid);
    ASSERT_EQ(spans.footers.size(), 2u);
    EXPECT_DOUBLE_EQ(spans.footers[0].bottom(), 150);
    EXPECT_GT(spans.footers[1].top(), 150);  // its section is not in sight yet
}

TEST(PinnedHeaders, AHorizontalGridPinsAtItsLeadingEdge) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(150, 200);
    host.render(testing::render(scrollingGrid(R"(["header"])", true), events));
    host.scroll({75, 100}, {-100, 0});
    const Spans spans = spansOf(host, kit::ViewKind::LazyHGrid);
    ASSERT_EQ(spans.headers.size(), 2u);
    EXPECT_DOUBLE_EQ(spans.headers[0].left(), 0);
}

TEST(PinnedHeaders, APinnedHeaderIsDrawnOverTheCells) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(200, 150);
    host.render(testing::render(scrollingGrid(R"(["header"])"), events));
    host.scroll({100, 75}, {0, -100});
    const QImage image = host.grabImage();
    const double scale = image.width() / 200.0;
    const QRectF header = spansOf(host, kit::ViewKind::LazyVGrid).headers[0];
    // The header's text shows where a red cell lies below it.
    bool dark = false;
    for (double x = header.left(); x < header.right(); x += 0.5) {
        const QColor c = image.pixelColor(int(x * scale), int(header.center().y() * scale));
        dark = dark || (c.red() < 90 && c.green() < 90 && c.blue() < 90);
    }
    EXPECT_TRUE(dark);
}

}  // namespace
}  // namespace zuv::ui
