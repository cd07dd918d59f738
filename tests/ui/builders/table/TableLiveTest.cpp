// A long table in a live host: only the rows in sight are built, the wheel
// brings others in, and the state of a cell lives while its row and column
// do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/builders/table/TableSupport.h"

#include <QDir>
#include <QImage>

namespace zuv::ui {
namespace {

using testing::Events;
using testing::TableTree;

std::vector<std::string> rowIds(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back("r" + std::to_string(i));
    return ids;
}

std::size_t builtRows(const kit::ViewHost& host) {
    const auto* rows = testing::tableRowsOf(host);
    return rows ? rows->children.size() : 0;
}

TEST(TableLive, TenThousandRowsBuildOnlyThoseInSightAndScrollWithTheWheel) {
    Events events;
    kit::ViewHost host;
    host.resize(400, 300);
    TableTree tree;
    tree.rows = rowIds(10000);
    tree.extra = R"(,"tableSelection":["r1"])";
    host.render(testing::render(tree.json(), events));
    EXPECT_EQ(events, (Events{"t selection:r1"}));
    EXPECT_GT(builtRows(host), 8u);
    EXPECT_LT(builtRows(host), 30u);
    EXPECT_TRUE(host.findNode("c0"));
    EXPECT_FALSE(host.findNode("c19998"));

    QDir().mkpath("views-gallery");
    EXPECT_TRUE(host.grabImage().save("views-gallery/table.png"));

    const QPointF inside(200, 150);
    for (int i = 0; i < 2000; ++i) host.scroll(inside, QPointF(0, -400));
    const auto* rows = testing::tableRowsOf(host);
    ASSERT_NE(rows, nullptr);
    // The header row stays on top of the rows.
    EXPECT_DOUBLE_EQ(rows->contentOffset.y(), 28 + 10000 * 28 - rows->frame.height());
    EXPECT_TRUE(host.findNode("c19998"));
    EXPECT_FALSE(host.findNode("c0"));
    EXPECT_LT(builtRows(host), 30u);
    // The selection made above is still there, out of sight.
    EXPECT_EQ(rows->data().as<kit::TableRowsContent>().selected, (std::vector<std::size_t>{1}));
    EXPECT_EQ(events.size(), 1u);
}

TEST(TableLive, ACellKeepsItsStateWhileItsRowAndColumnStay) {
    Events events;
    kit::ViewHost host;
    host.resize(400, 300);
    TableTree tree;
    tree.rows = {"a", "b"};
    tree.cellType = R"("type":"TextField","props":{"text":"seed"})";
    host.render(testing::render(tree.json(), events));
    ASSERT_TRUE(host.key("c3", Qt::Key_X, "x"));
    EXPECT_EQ(events, (Events{"c3 change:seedx"}));
    const auto* typed = host.findNode("c3");
    ASSERT_NE(typed, nullptr);
    auto textOf = [&host](const std::string& id) {
        const auto* node = host.findNode(id);
        while (node && !std::holds_alternative<std::string>(node->value) && !node->children.empty())
            node = node->children.front().get();
        return node ? std::get<std::string>(node->value) : std::string("(gone)");
    };
    host.render(testing::render(tree.json(), events));
    EXPECT_EQ(textOf("c3"), "seedx");
    // Row "b" goes: its cells' state goes with it; back again, it starts anew.
    tree.rows = {"a"};
    host.render(testing::render(tree.json(), events));
    EXPECT_EQ(textOf("c3"), "(gone)");
    tree.rows = {"a", "b"};
    host.render(testing::render(tree.json(), events));
    EXPECT_EQ(textOf("c3"), "seed");
    // Column "y" goes: so do the states of its cells.
    ASSERT_TRUE(host.key("c1", Qt::Key_Z, "z"));
    tree.columns = R"([{"id":"x","title":"X"}])";
    host.render(testing::render(tree.json(), events));
    EXPECT_EQ(textOf("c1"), "(gone)");
    EXPECT_EQ(textOf("c0"), "seed");
}

}  // namespace
}  // namespace zuv::ui
