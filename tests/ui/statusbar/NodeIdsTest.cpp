// The id table keeps every id it was given, also across growing, and tells
// an id no node holds any longer from one it holds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/NodeIds.h"

namespace zuv::ui::testing {
namespace {

TEST(NodeIds, KeepsEveryIdAcrossGrowing) {
    std::vector<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back("row." + std::to_string(i));
    ids.emplace_back();  // the empty id is an id like any other
    NodeIds table;
    table.reserve(10);  // grows many times on the way
    for (std::uint32_t i = 0; i < ids.size(); ++i) {
        NodeIds::Holders& holders = table[ids[i]];
        holders.node = i;
        ++holders.count;
    }
    for (std::uint32_t i = 0; i < ids.size(); ++i) {
        const NodeIds::Holders* found = table.find(ids[i]);
        ASSERT_NE(found, nullptr) << ids[i];
        EXPECT_EQ(found->node, i);
        EXPECT_EQ(found->count, 1U);
    }
    EXPECT_EQ(table.find("row.1000"), nullptr);
}

TEST(NodeIds, AnIdNoNodeHoldsIsNotFoundUntilHeldAgain) {
    const std::string id = "a";
    NodeIds table;
    EXPECT_EQ(table.find(id), nullptr);
    ++table[id].count;
    --table.find(id)->count;
    EXPECT_EQ(table.find(id), nullptr);
    NodeIds::Holders& again = table[id];
    EXPECT_EQ(again.count, 0U);
    ++again.count;
    EXPECT_NE(table.find(id), nullptr);
}

}  // namespace
}  // namespace zuv::ui::testing
