// Column widths dragged at the header's column edges: bounds hold, columns
// without a width the user may change do not move, the width stays the
// user's across renders until the driver changes that column's width
// values, and nothing is reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/builders/table/TableSupport.h"

namespace zuv::ui {
namespace {

using testing::Events;
using testing::TableTree;

// In a host 408 wide, two columns sharing the width are 196 each.
constexpr double kShared = 196;

std::string columns(const std::string& xWidth, const std::string& xTitle = "X") {
    const std::string width = xWidth.empty() ? "" : R"(,"width":)" + xWidth;
    return R"([{"id":"x","title":")" + xTitle + "\"" + width + R"(},{"id":"y","title":"Y"}])";
}

struct Table {
    Events events;
    kit::ViewHost host;
    TableTree tree;

    explicit Table(const std::string& xWidth) {
        host.resize(408, 200);
        tree.rows = {"a", "b"};
        tree.columns = columns(xWidth);
        show();
    }
    void show() { host.render(testing::render(tree.json(), events)); }
    QRectF frame(const std::string& id) const { return host.frameOf(id).value_or(QRectF()); }
    // In the gap right of the first column's header.
    QPointF edge() const { return {frame("x").right() + 4, frame("x").center().y()}; }
    void dragEdge(double by) { host.drag(edge(), edge() + QPointF(by, 0), 8); }
};

struct DragCase {
    const char* name;
    const char* width;  // of column "x"; empty: none
    double before;
    double by;
    double after;
};

const DragCase kDrags[] = {
    {"ARangeFollowsThePointer", R"({"type":"range","min":50.0,"ideal":100.0,"max":150.0})", 100, 30,
     130},
    {"ARangeStopsAtItsMaximum", R"({"type":"range","min":50.0,"ideal":100.0,"max":150.0})", 100,
     100, 150},
    {"ARangeStopsAtItsMinimum", R"({"type":"range","min":50.0,"ideal":100.0,"max":150.0})", 100,
     -80, 50},
    {"ARangeWithoutAMinimumStopsAtTheLeastColumnWidth",
     R"({"type":"range","min":0.0,"ideal":100.0})", 100, -150, kit::kTableColumnMinWidth},
    {"ANegativeMinimumCountsAsNone", R"({"type":"range","min":-5.0,"ideal":100.0})", 100, -150,
     kit::kTableColumnMinWidth},
    {"AnUnknownKindKeepsTheDefaultsWhichMayBeDragged", R"({"type":"auto"})", kShared, 40,
     kShared + 40},
    {"FixedWithoutValueMayBeDragged", R"({"type":"fixed"})", kShared, -40, kShared - 40},
    {"NoWidthCannotBeDragged", "", kShared, 40, kShared},
    {"AFixedWidthCannotBeDragged", R"({"type":"fixed","value":90.0})", 90, 40, 90},
};

class TableColumnDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(TableColumnDrag, SizesTheColumnWithinItsBounds) {
    const DragCase& c = GetParam();
    Table table(c.width);
    EXPECT_NEAR(table.frame("x").width(), c.before, 0.5);
    table.dragEdge(c.by);
    EXPECT_NEAR(table.frame("x").width(), c.after, 0.5);
    // The other column takes what is left; the cells follow their headers.
    EXPECT_NEAR(table.frame("y").x(), table.frame("x").right() + 8, 0.5);
    EXPECT_NEAR(table.frame("y").right(), 404, 0.5);
    for (const char* cell : {"c0", "c2"}) {
        EXPECT_GE(table.frame(cell).x(), table.frame("x").x() - 0.5) << cell;
        EXPECT_LE(table.frame(cell).right(), table.frame("x").right() + 0.5) << cell;
    }
    EXPECT_GE(table.frame("c1").x(), table.frame("y").x() - 0.5);
    // Neither a sort nor a choice of rows.
    EXPECT_TRUE(table.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TableColumnDrag, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TableColumnDrag, TheWidthStaysTheUsersUntilTheDriverChangesItsWidthValues) {
    const std::string range = R"({"type":"range","min":50.0,"ideal":100.0,"max":300.0})";
    Table table(range);
    table.dragEdge(30);
    ASSERT_NEAR(table.frame("x").width(), 130, 0.5);

    struct Step {
        const char* what;
        std::string columns;
        double width;
    };
    const std::vector<Step> steps = {
        {"the same columns", columns(range), 130},
        {"a new title", columns(range, "Renamed"), 130},
        {"a new ideal width", columns(R"({"type":"range","min":50.0,"ideal":110.0,"max":300.0})"),
         110},
    };
    for (const auto& step : steps) {
        table.tree.columns = step.columns;
        table.show();
        EXPECT_NEAR(table.frame("x").width(), step.width, 0.5) << step.what;
    }

    // A column that goes and comes back starts from its description again.
    table.dragEdge(-20);
    ASSERT_NEAR(table.frame("x").width(), 90, 0.5);
    table.tree.columns = R"([{"id":"y","title":"Y"}])";
    table.show();
    table.tree.columns = columns(R"({"type":"range","min":50.0,"ideal":110.0,"max":300.0})");
    table.show();
    EXPECT_NEAR(table.frame("x").width(), 110, 0.5);
    EXPECT_TRUE(table.events.empty());
}

TEST(TableColumnDrag, TheEdgeOfAColumnTheUserMaySizeShowsTheResizeCursor) {
    struct HoverCase {
        const char* width;
        bool onEdge;  // hover the edge, or the middle of the first cell
        bool resizeCursor;
    };
    const HoverCase cases[] = {
        {R"({"type":"range","ideal":100.0})", true, true},
        {R"({"type":"range","ideal":100.0})", false, false},
        {"", true, false},
    };
    for (const auto& c : cases) {
        Table table(c.width);
        table.host.hover(c.onEdge ? table.edge() : table.frame("c0").center());
        const bool resizing = table.host.testAttribute(Qt::WA_SetCursor) &&
                              table.host.cursor().shape() == Qt::SplitHCursor;
        EXPECT_EQ(resizing, c.resizeCursor) << c.width << " " << c.onEdge;
    }
}

// Headers dragged sideways move their column, cells and all, with no event;
// the order stays the user's until the driver lists other column ids or
// the same ones in another order.
TEST(TableColumnDrag, AHeaderDraggedPastAnotherMovesItsColumn) {
    Table table("");
    const QPointF header = table.frame("x").center();
    table.host.drag(header, QPointF(table.frame("y").center().x() + 20, header.y()), 6);
    EXPECT_GT(table.frame("x").x(), table.frame("y").x());
    EXPECT_NEAR(table.frame("y").x(), 4, 0.5);
    for (const char* cell : {"c0", "c2"}) {
        EXPECT_NEAR(table.frame(cell).x(), table.frame("x").x(), 0.5) << cell;
    }
    EXPECT_NEAR(table.frame("c1").x(), table.frame("y").x(), 0.5);
    EXPECT_TRUE(table.events.empty());

    table.tree.columns = columns("", "Renamed");
    table.show();
    EXPECT_GT(table.frame("x").x(), table.frame("y").x());
    table.tree.columns = R"([{"id":"y","title":"Y"},{"id":"x","title":"X"}])";
    table.show();
    table.tree.columns = columns("");
    table.show();
    EXPECT_LT(table.frame("x").x(), table.frame("y").x());

    // A press that hardly moves is a click, which sorts.
    table.host.drag(table.frame("y").center(), table.frame("y").center() + QPointF(2, 0), 2);
    EXPECT_EQ(table.events, (Events{"t sort:y"}));
}

TEST(TableColumnDrag, ADragBelowTheHeaderChoosesARowInstead) {
    Table table(R"({"type":"range","ideal":100.0})");
    const QPointF inRow(table.edge().x(), table.frame("c0").center().y());
    table.host.drag(inRow, inRow + QPointF(40, 0), 4);
    EXPECT_NEAR(table.frame("x").width(), 100, 0.5);
    EXPECT_EQ(table.events, (Events{"t selection:a"}));
}

}  // namespace
}  // namespace zuv::ui
