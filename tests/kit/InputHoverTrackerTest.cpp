#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/input/HoverTracker.h"

namespace zuv::kit {
namespace {

using Tracker = HoverTracker<std::string>;
using Changes = std::vector<Tracker::Change>;

TEST(InputHoverTracker, ReportsEachEnterAndLeaveOnce) {
    Tracker tracker;
    const struct {
        std::vector<std::string> underPointer;
        Changes expected;
    } steps[] = {
        {{"a"}, {{"a", true}}},
        {{"a"}, {}},
        {{"a", "b"}, {{"b", true}}},
        {{"b", "c"}, {{"a", false}, {"c", true}}},
        {{"b", "c"}, {}},
        {{}, {{"b", false}, {"c", false}}},
        {{}, {}},
    };
    for (const auto& step : steps) EXPECT_EQ(tracker.update(step.underPointer), step.expected);
}

TEST(InputHoverTracker, LeavingTheWindowLeavesEveryRegion) {
    HoverTracker<int> tracker;
    tracker.update({1, 2});
    EXPECT_TRUE(tracker.isInside(2));
    EXPECT_EQ(tracker.leaveAll(), (std::vector<HoverTracker<int>::Change>{{1, false}, {2, false}}));
    EXPECT_FALSE(tracker.isInside(2));
    EXPECT_TRUE(tracker.leaveAll().empty());
}

}  // namespace
}  // namespace zuv::kit
