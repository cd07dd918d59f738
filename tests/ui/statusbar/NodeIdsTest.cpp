// The id table counts holders of every id it watches, also across growing,
// tells an id no node holds any longer from one it holds, and ignores ids
// it does not watch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/NodeIds.h"

namespace zuv::ui::testing {
namespace {

TEST(NodeIds, KeepsEveryWatchedIdAcrossGrowing) {
    std::vector<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back("row." + std::to_string(i));
    ids.emplace_back();  // the empty id is an id like any other
    NodeIds table;
    for (const std::string& id : ids) table.watch(id);  // grows many times on the way
    for (std::uint32_t i = 0; i < ids.size(); ++i) {
        NodeIds::Holders* holders = table.watched(ids[i]);
        ASSERT_NE(holders, nullptr) << ids[i];
        holders->node = i;
        ++holders->count;
    }
    for (std::uint32_t i = 0; i < ids.size(); ++i) {
        const NodeIds::Holders* found = table.find(ids[i]);
        ASSERT_NE(found, nullptr) << ids[i];
        EXPECT_EQ(found->node, i);
        EXPECT_EQ(found->count, 1U);
    }
    EXPECT_EQ(table.watched("row.1000"), nullptr);
    EXPECT_EQ(table.find("row.1000"), nullptr);
    EXPECT_EQ(table.find(std::string_view{}), table.find(""));  // no dot: the empty id
}

TEST(NodeIds, AnIdNoNodeHoldsIsNotFoundUntilHeldAgain) {
    const std::string id = "a";
    NodeIds table;
    EXPECT_EQ(table.watched(id), nullptr);
    table.watch(id);
    EXPECT_EQ(table.find(id), nullptr);
    ++table.watched(id)->count;
    EXPECT_NE(table.find(id), nullptr);
    --table.watched(id)->count;
    EXPECT_EQ(table.find(id), nullptr);
    table.watch(id);  // watching again keeps the count
    ++table.watched(id)->count;
    EXPECT_EQ(table.find(id)->count, 1U);
}

}  // namespace
}  // namespace zuv::ui::testing
