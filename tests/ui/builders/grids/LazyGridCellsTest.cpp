// Lazy grids in a scroll view build and lay out only the cells in sight,
// build the next ones as the user scrolls, keep the state of cells scrolled
// away while their ids stay, and still pin their section headers.

#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

namespace zuv::ui {
namespace {

using testing::Events;
using testing::findPlaced;

// `count` cells of `cell` (JSON after the id), four 30-point cells a line.
std::string cells(int count, const std::string& prefix, const std::string& cell) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        out += std::string(i ? "," : "") + R"({"id":")" + prefix + std::to_string(i) + R"(",)" +
               cell + "}";
    }
    return out;
}

std::string squares(bool horizontal) {
    return std::string(R"("type":"Rectangle","modifiers":[{"type":"frame","args":{)") +
           (horizontal ? R"("width":30.0)" : R"("height":30.0)") +
           R"(}},{"type":"fill","args":{"color":"red"}}])";
}

std::string scrollingGrid(bool horizontal, const std::string& children,
                          const std::string& pinned = "[]") {
    const std::string tracks = R"([{"size":"fixed","value":40.0},{"size":"fixed","value":40.0},)"
                               R"({"size":"fixed","value":40.0},{"size":"fixed","value":40.0}])";
    return std::string(R"({"id":"scroll","type":"ScrollView","props":{"axes":")") +
           (horizontal ? "horizontal" : "vertical") + R"("},"children":[{"id":"grid","type":")" +
           (horizontal ? R"(LazyHGrid","props":{"rows":)" : R"(LazyVGrid","props":{"columns":)") +
           tracks + R"(,"pinnedViews":)" + pinned + R"(},"children":[)" + children + "]}]}";
}

// A section of 400 cells in `color`, with a header and a footer.
std::string coloredSection(const char* id, const char* color) {
    const std::string cell = std::string(R"("type":"Rectangle","modifiers":[{"type":"frame",)"
                                         R"("args":{"height":30.0}},{"type":"fill","args":)"
                                         R"({"color":")") +
                             color + R"("}}])";
    return std::string(R"({"id":")") + id + R"(","type":"Section","props":{"header":"Head )" + id +
           R"(","footer":"Foot )" + id + R"("},"children":[)" + cells(400, id, cell) + "]}";
}

const std::string kTwoSections = coloredSection("a", "red") + "," + coloredSection("b", "blue");

const kit::PlacedView* placedOf(const kit::ViewHost& host, kit::ViewKind kind) {
    return findPlaced(host.placedRoot(),
                      [kind](const kit::PlacedView& p) { return p.kind() == kind; });
}

class LazyGridCells : public ::testing::Test {
  public:
    LazyGridCells() { host.resize(200, 150); }
    void show(const std::string& json) { host.render(testing::render(json, events)); }
    std::size_t liveCells() const { return host.findNode("grid")->children.size(); }
    // On screen, after the scroll view's scrolling.
    std::optional<QRectF> shownFrame(const std::string& id) const {
        const auto frame = host.frameOf(id);
        const auto* scroller = placedOf(host, kit::ViewKind::ScrollView);
        if (!frame || !scroller) return std::nullopt;
        return frame->translated(-scroller->contentOffset);
    }
    bool shown(const std::string& id) const {
        const auto frame = shownFrame(id);
        return frame && frame->intersects(QRectF(host.rect()));
    }
    // The id and on-screen frame of the first header or footer the grid placed.
    std::optional<std::pair<std::string, QRectF>> shownSpan(kit::SlotName slot) const {
        const auto* grid = placedOf(host, kit::ViewKind::LazyVGrid);
        const auto* scroller = placedOf(host, kit::ViewKind::ScrollView);
        if (!grid || !scroller) return std::nullopt;
        for (const auto& child : grid->children) {
            if (child.slot == slot) {
                return std::make_pair(child.view.id(),
                                      child.frame.translated(-scroller->contentOffset));
            }
        }
        return std::nullopt;
    }
    void scrollBy(bool horizontal, double distance, int times = 1) {
        for (int i = 0; i < times; ++i) {
            host.scroll({100, 75}, horizontal ? QPointF(-distance, 0) : QPointF(0, -distance));
        }
    }

    kit::ViewHost host;
    Events events;
};

TEST_F(LazyGridCells, TenThousandCellsBuildOnlyThoseInSightAndScrollingBuildsTheNext) {
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "LazyHGrid" : "LazyVGrid");
        const kit::ViewKind kind = horizontal ? kit::ViewKind::LazyHGrid : kit::ViewKind::LazyVGrid;
        show(scrollingGrid(horizontal, cells(10000, "c", squares(horizontal))));
        // A screenful is four or five lines of four cells.
        EXPECT_LT(liveCells(), 80u);
        EXPECT_TRUE(shown("c0"));
        EXPECT_EQ(host.findNode("c400"), nullptr);
        // The scroll extent holds all 2,500 lines of 30 points and their spacing.
        const auto* grid = placedOf(host, kind);
        ASSERT_NE(grid, nullptr);
        EXPECT_DOUBLE_EQ(horizontal ? grid->frame.width() : grid->frame.height(),
                         2500 * 30 + 2499 * 8);
        // 100 lines down, the cells there are built and shown, the first ones not.
        scrollBy(horizontal, 38 * 100);
        EXPECT_TRUE(shown("c400"));
        EXPECT_TRUE(shown("c403"));
        EXPECT_FALSE(shown("c0"));
        EXPECT_LT(liveCells(), 80u);
        // To the very end: the last cell ends at the end of the scroll view.
        scrollBy(horizontal, 100000);
        const auto last = shownFrame("c9999");
        ASSERT_TRUE(last);
        EXPECT_DOUBLE_EQ(horizontal ? last->right() : last->bottom(), horizontal ? 200 : 150);
        EXPECT_LT(liveCells(), 80u);
        scrollBy(horizontal, -200000);
    }
}

TEST_F(LazyGridCells, AFooterStaysPinnedWhileItsSectionOfUnbuiltCellsShows) {
    show(scrollingGrid(false, kTwoSections, R"(["footer"])"));
    // The first section's footer lies a hundred lines down, its cells unbuilt.
    auto footer = shownSpan(kit::SlotName::Footer);
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->first, "a/footer");
    EXPECT_DOUBLE_EQ(footer->second.bottom(), 150);
    scrollBy(false, 100, 40);
    footer = shownSpan(kit::SlotName::Footer);
    ASSERT_TRUE(footer);
    EXPECT_EQ(footer->first, "b/footer");
    EXPECT_DOUBLE_EQ(footer->second.bottom(), 150);
    EXPECT_LT(liveCells(), 80u);
}

TEST_F(LazyGridCells, AGridOutsideAScrollViewShowsEveryCell) {
    show(R"({"id":"root","type":"VStack","children":[{"id":"grid","type":"LazyVGrid",
        "props":{"columns":[{"size":"fixed","value":40.0},{"size":"fixed","value":40.0}]},
        "children":[)" +
         cells(100, "c", squares(false)) + "]}]}");
    EXPECT_EQ(liveCells(), 100u);
    EXPECT_TRUE(host.frameOf("c99"));
}

TEST_F(LazyGridCells, ATypedFieldScrolledAwayAndBackKeepsItsTextWhileItsIdStays) {
    const std::string field = R"("type":"TextField","props":{"text":"seed"})";
    auto textOf = [this](const std::string& id) {
        const auto* node = host.findNode(id);
        while (node && !std::holds_alternative<std::string>(node->value) && !node->children.empty())
            node = node->children.front().get();
        return node ? std::get<std::string>(node->value) : std::string("(gone)");
    };
    show(scrollingGrid(false, cells(1000, "f", field)));
    ASSERT_TRUE(host.key("f1", Qt::Key_X, "x"));
    EXPECT_EQ(textOf("f1"), "seedx");
    scrollBy(false, 3000);
    EXPECT_EQ(host.findNode("f1"), nullptr);
    // Rendered again while away: the driver still says "seed".
    show(scrollingGrid(false, cells(1000, "f", field)));
    scrollBy(false, -3000);
    ASSERT_TRUE(shown("f1"));
    EXPECT_EQ(textOf("f1"), "seedx");
    // Gone from the grid while away and back: a new field, seeded anew.
    scrollBy(false, 3000);
    show(scrollingGrid(false, cells(1, "other", field) + "," + cells(1000, "g", field)));
    show(scrollingGrid(false, cells(1000, "f", field)));
    scrollBy(false, -3000);
    EXPECT_EQ(textOf("f1"), "seed");
    EXPECT_EQ(events, (Events{"f1 change:seedx"}));
}

TEST_F(LazyGridCells, AHeaderStaysPinnedFarIntoItsSectionOfUnbuiltCells) {
    show(scrollingGrid(false, kTwoSections, R"(["header"])"));
    EXPECT_LT(liveCells(), 80u);
    // Deep into the second section: its header is not among the cells in sight.
    scrollBy(false, 100, 40);
    EXPECT_LT(liveCells(), 80u);
    const auto header = shownSpan(kit::SlotName::Header);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->first, "b/header");
    const QRectF pinned = header->second;
    EXPECT_DOUBLE_EQ(pinned.top(), 0);
    // The header's text is drawn over the blue cells at the top of the view.
    const QImage image = host.grabImage();
    image.save(QString::fromStdString(::testing::TempDir()) + "lazy-grid-pinned-header.png");
    const double scale = image.width() / 200.0;
    int dark = 0;
    int blue = 0;
    for (double x = 0; x < 200; x += 0.5) {
        const QColor top = image.pixelColor(int(x * scale), int(pinned.center().y() * scale));
        dark += top.red() < 90 && top.green() < 90 && top.blue() < 90;
        const QColor below = image.pixelColor(int(x * scale), int(100 * scale));
        blue += below.blue() > 200 && below.red() < 60;
    }
    EXPECT_GT(dark, 0);
    EXPECT_GT(blue, 0);
}

}  // namespace
}  // namespace zuv::ui
