// A table's header: sort clicks report the column id, the sort column shows
// its direction, and columns take their widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/builders/table/TableSupport.h"

namespace zuv::ui {
namespace {

using testing::Events;
using testing::TableTree;

struct SortCase {
    const char* name;
    const char* columns;
    const char* extra;
    std::vector<std::string> clicks;  // column ids, clicked on their header
    Events events;
    std::vector<std::string> dumpHas;
    std::vector<std::string> dumpLacks;
};

const SortCase kSorts[] = {
    {"ASortableHeaderSendsItsIdBothWays",
     R"([{"id":"name","title":"Name"},{"id":"size","title":"Size"}])",
     "",
     {"name", "name"},
     {"t sort:name", "t sort:name"},
     {},
     {"chevron"}},
    {"AnUnsortableHeaderSendsNothing",
     R"([{"id":"name","title":"Name","sortable":false},{"id":"size","title":"Size"}])",
     "",
     {"name", "size"},
     {"t sort:size"},
     {},
     {}},
    {"TheSortColumnSortsEvenWhenItsDescriptionSaysNot",
     R"([{"id":"name","title":"Name","sortable":false},{"id":"size","title":"Size"}])",
     R"(,"tableSortColumn":"name")",
     {"name"},
     {"t sort:name"},
     {"chevron.up"},
     {"chevron.down"}},
    {"DescendingShowsTheDownChevron",
     R"([{"id":"name","title":"Name"},{"id":"size","title":"Size"}])",
     R"(,"tableSortColumn":"size","tableSortAscending":false)",
     {},
     {},
     {"chevron.down"},
     {"chevron.up"}},
    {"AnUnknownSortColumnShowsNoIndicator",
     R"([{"id":"name","title":"Name"},{"id":"size","title":"Size"}])",
     R"(,"tableSortColumn":"colour")",
     {},
     {},
     {"Tooltip \"Name\""},
     {"chevron"}},
};

class TableSort : public ::testing::TestWithParam<SortCase> {};

TEST_P(TableSort, ReportsHeaderClicks) {
    const SortCase& c = GetParam();
    Events events;
    kit::ViewHost host;
    host.resize(400, 200);
    TableTree tree;
    tree.rows = {"a", "b"};
    tree.columns = c.columns;
    tree.extra = c.extra;
    const auto view = testing::render(tree.json(), events);
    const std::string dump = view.dump();
    for (const auto& line : c.dumpHas)
        EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
    for (const auto& line : c.dumpLacks)
        EXPECT_EQ(dump.find(line), std::string::npos) << line << dump;
    host.render(view);
    for (const auto& column : c.clicks) ASSERT_TRUE(host.click(column)) << column;
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableSort, ::testing::ValuesIn(kSorts),
                         [](const auto& info) { return std::string(info.param.name); });

struct WidthCase {
    const char* name;
    const char* width;  // the first column's width record; empty: none
    double expected;    // -1: shares the width with the second column
};

const WidthCase kWidths[] = {
    {"Fixed", R"({"type":"fixed","value":90.0})", 90},
    {"RangeWithIdeal", R"({"type":"range","min":0.0,"ideal":120.0})", 120},
    {"FixedWithoutValueChangesNothing", R"({"type":"fixed"})", -1},
    {"AnUnknownKindChangesNothing", R"({"type":"Fixed","value":90.0})", -1},
    {"NoWidth", "", -1},
    {"RangeWithoutIdealStaysWithinItsBounds", R"({"type":"range","max":50.0})", 50},
};

class TableWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(TableWidths, ShapeTheColumns) {
    const WidthCase& c = GetParam();
    Events events;
    kit::ViewHost host;
    host.resize(408, 200);
    TableTree tree;
    tree.rows = {"a"};
    const std::string width = *c.width ? std::string(R"(,"width":)") + c.width : std::string();
    tree.columns = R"([{"id":"x","title":"X")" + width + R"(},{"id":"y","title":"Y"}])";
    host.render(testing::render(tree.json(), events));
    const QRectF header = host.frameOf("x").value_or(QRectF());
    const QRectF other = host.frameOf("y").value_or(QRectF());
    if (c.expected < 0) {
        EXPECT_NEAR(header.width(), other.width(), 1);
    } else {
        EXPECT_NEAR(header.width(), c.expected, 0.5);
    }
    // The cells sit under their headers.
    const QRectF cell = host.frameOf("c0").value_or(QRectF());
    EXPECT_GE(cell.x(), header.x() - 0.5);
    EXPECT_LE(cell.right(), header.right() + 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableWidths, ::testing::ValuesIn(kWidths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui
