// Which cell a table shows where, for well-formed and hostile cell lists:
// every mismatch ends in an empty cell, never in another row's cell.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/builders/table/TableSupport.h"

namespace zuv::ui {
namespace {

using testing::TableTree;

struct Placement {
    std::string cell;
    int row;
    int column;
};

struct CellCase {
    const char* name;
    TableTree tree;
    std::vector<Placement> shown;
    std::vector<std::string> hidden;
};

TableTree tree(std::vector<std::string> rows, std::string numColumns, int cells,
               std::string columns = R"([{"id":"x","title":"X"},{"id":"y","title":"Y"}])") {
    TableTree t;
    t.rows = std::move(rows);
    t.numColumns = std::move(numColumns);
    t.cells = cells;
    t.columns = std::move(columns);
    return t;
}

const CellCase kCases[] = {
    {"RowMajor",
     tree({"a", "b"}, "2", 4),
     {{"c0", 0, 0}, {"c1", 0, 1}, {"c2", 1, 0}, {"c3", 1, 1}},
     {}},
    {"ThreeRowsFiveCellsLeaveTheLastCellEmpty", tree({"a", "b", "c"}, "2", 5), {{"c4", 2, 0}}, {}},
    {"SurplusCellsAreNeverShown",
     tree({"a", "b"}, "1", 5, R"([{"id":"x","title":"X"}])"),
     {{"c0", 0, 0}, {"c1", 1, 0}},
     {"c2", "c3", "c4"}},
    {"NoColumnCountShowsNoCells", tree({"a"}, "", 2), {}, {"c0", "c1"}},
    {"ZeroColumnCount", tree({"a"}, "0", 2), {}, {"c0", "c1"}},
    {"NegativeColumnCount", tree({"a"}, "-3", 2), {}, {"c0", "c1"}},
    {"AColumnCountTooLargeToCount",
     tree({"a", "b", "c", "d"}, "9223372036854775807", 3),
     {{"c0", 0, 0}, {"c1", 0, 1}},
     {"c2"}},
    {"RepeatedRowIdsEachShowTheirCells",
     tree({"a", "a"}, "2", 4),
     {{"c2", 1, 0}, {"c3", 1, 1}},
     {}},
    {"ARepeatedColumnIdShowsItsFirstCellTwice",
     tree({"a"}, "2", 2, R"([{"id":"x","title":"X"},{"id":"x","title":"X again"}])"),
     {{"c0", 0, 0}},
     {"c1"}},
    {"FewerColumnsThanTheCountSkipTheirCells",
     tree({"a", "b"}, "3", 6, R"([{"id":"x","title":"X"}])"),
     {{"c0", 0, 0}, {"c3", 1, 0}},
     {"c1", "c2", "c4", "c5"}},
    {"NoColumns", tree({"a"}, "2", 2, "[]"), {}, {"c0", "c1"}},
};

class TableCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(TableCells, SitInTheirRowAndColumnOrNowhere) {
    const CellCase& c = GetParam();
    testing::Events events;
    kit::ViewHost host;
    host.resize(400, 300);
    host.render(testing::render(c.tree.json(), events));
    const auto* rows = testing::tableRowsOf(host);
    ASSERT_NE(rows, nullptr);
    for (const auto& placement : c.shown) {
        const auto frame = host.frameOf(placement.cell);
        ASSERT_TRUE(frame.has_value()) << placement.cell;
        // Rows start under the header, one row high.
        const int row =
            static_cast<int>(std::floor((frame->center().y() - rows->frame.y() - 28) / 28));
        const double columnWidth = rows->frame.width() / 2;
        const int column =
            static_cast<int>(std::floor((frame->x() - rows->frame.x()) / columnWidth));
        EXPECT_EQ(row, placement.row) << placement.cell;
        EXPECT_EQ(column, placement.column) << placement.cell;
    }
    for (const auto& cell : c.hidden) EXPECT_FALSE(host.findNode(cell)) << cell;
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, TableCells, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::ui
