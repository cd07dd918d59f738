// What a table builds again: only the cells whose node changed, and on a
// scroll only the rows that came into sight. Counted by the line the text
// builder writes for every text it builds.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/host/RowState.h"
#include "ui/builders/table/TableSupport.h"

#include <QDir>
#include <QImage>

namespace zuv::ui {
namespace {

using testing::Events;

struct TextTable {
    int rows = 3;
    std::vector<std::string> columnIds = {"x", "y"};
    std::map<int, std::string> changed;  // cell index → its text

    std::string json() const {
        std::string ids, columns, cells;
        for (int r = 0; r < rows; ++r) ids += (r ? ",\"r" : "\"r") + std::to_string(r) + "\"";
        for (const auto& id : columnIds) {
            columns += std::string(columns.empty() ? "" : ",") + R"({"id":")" + id +
                       R"(","title":")" + id + "\"}";
        }
        for (int i = 0; i < rows * 2; ++i) {
            const auto text = changed.count(i) ? changed.at(i) : "cell " + std::to_string(i);
            cells += std::string(i ? "," : "") + R"({"id":"c)" + std::to_string(i) +
                     R"(","type":"Text","props":{"content":")" + text + "\"}}";
        }
        return R"({"id":"t","type":"Table","props":{"numColumns":2,"rowIds":[)" + ids +
               R"(],"tableColumns":[)" + columns + R"(]},"children":[)" + cells + "]}";
    }
};

int textsBuilt(const std::string& output) {
    int count = 0;
    for (auto at = output.find("Building plain text"); at != std::string::npos;
         at = output.find("Building plain text", at + 1)) {
        ++count;
    }
    return count;
}

int textsBuiltBy(const std::function<void()>& step) {
    ::testing::internal::CaptureStdout();
    step();
    return textsBuilt(::testing::internal::GetCapturedStdout());
}

TEST(TableRebuild, OnlyTheCellsWhoseNodeChangedAreBuiltAgain) {
    Events events;
    kit::ViewHost host;
    host.resize(400, 300);
    TextTable table;
    auto show = [&] { host.render(testing::render(table.json(), events)); };
    EXPECT_EQ(textsBuiltBy(show), 6);

    struct Step {
        const char* what;
        std::function<void()> change;
        int built;
    };
    const std::vector<Step> steps = {
        {"the same table", [] {}, 0},
        {"one cell changed", [&] { table.changed[3] = "new"; }, 1},
        {"the cell changed back", [&] { table.changed.clear(); }, 1},
        {"a row added", [&] { table.rows = 4; }, 2},
        // Cells go by their place in the row: each now sits under the other id.
        {"the column ids swapped",
         [&] {
             table.columnIds = {"y", "x"};
         },
         8},
        {"a row removed", [&] { table.rows = 3; }, 0},
    };
    for (const auto& step : steps) {
        step.change();
        EXPECT_EQ(textsBuiltBy(show), step.built) << step.what;
    }
    EXPECT_EQ(host.frameOf("c3").has_value(), true);
}

TEST(TableRebuild, AScrollBuildsOnlyTheRowsThatCameIntoSight) {
    Events events;
    kit::ViewHost host;
    host.resize(400, 300);
    TextTable table;
    table.rows = 1000;
    host.render(testing::render(table.json(), events));
    const auto* live = host.findNode("t");
    ASSERT_TRUE(live && live->kind == kit::ViewKind::Table);
    const QPointF inside(200, 150);
    // Down and back up: the rows that left sight are built again, not kept.
    for (const double by : {-3.0 * 28, -10.0, 3.0 * 28 + 10, -3.0 * 28 - 10, -400.0}) {
        const auto [first, last] = live->rows().builtRows;
        std::size_t arrived = 0;
        const int built = textsBuiltBy([&] { host.scroll(inside, QPointF(0, by)); });
        for (std::size_t row = live->rows().builtRows.first; row < live->rows().builtRows.second;
             ++row) {
            if (row < first || row >= last) ++arrived;
        }
        EXPECT_GT(arrived, 0u) << by;
        EXPECT_EQ(built, static_cast<int>(arrived) * 2) << by;
    }
    // The header stays on top of the scrolled rows.
    QDir().mkpath("views-gallery");
    EXPECT_TRUE(host.grabImage().save("views-gallery/table-scrolled.png"));
}

TEST(TableRebuild, KeptCellsReportThroughTheLatestRender) {
    kit::ViewHost host;
    host.resize(400, 300);
    const std::string tree =
        R"({"id":"t","type":"Table","props":{"numColumns":1,"rowIds":["a"],)"
        R"("tableColumns":[{"id":"x","title":"X"}]},"children":[{"id":"b","type":"Button"}]})";
    Events first, latest;
    host.render(testing::render(tree, first));
    host.render(testing::render(tree, latest));
    ASSERT_TRUE(host.click("b"));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(latest, (Events{"b tap"}));
}

}  // namespace
}  // namespace zuv::ui
