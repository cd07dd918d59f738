#include "platform/desktop/tray/ClickTiming.h"

#include <gtest/gtest.h>

#include <vector>

namespace zuv::platform {
namespace {

constexpr std::int64_t kDoubleClick = 400;

struct ActivationCase {
    const char* name;
    std::vector<std::int64_t> times;
    std::vector<bool> accepted;
};

TEST(ClickTiming, ActivationsWithinTheDoubleClickTimeCountOnce) {
    const ActivationCase cases[] = {
        {"a single click", {1000}, {true}},
        {"a double click", {1000, 1150}, {true, false}},
        {"a triple click", {1000, 1150, 1300}, {true, false, false}},
        {"two slow clicks", {1000, 1400}, {true, true}},
        {"a burst, then a slow click", {1000, 1100, 1600}, {true, false, true}},
        {"a clock that went backwards", {1000, 900}, {true, true}},
    };
    for (const auto& c : cases) {
        ClickTiming timing(kDoubleClick);
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            EXPECT_EQ(timing.acceptActivation(c.times[i]), c.accepted[i]) << c.name << " #" << i;
        }
    }
}

TEST(ClickTiming, AClickRightAfterADismissalDoesNotReopen) {
    const struct {
        std::int64_t dismissedAt;
        std::int64_t clickAt;
        bool mayOpen;
    } cases[] = {
        {5000, 5000, false}, {5000, 5120, false}, {5000, 5299, false},
        {5000, 5300, true},  {5000, 9000, true},
    };
    for (const auto& c : cases) {
        ClickTiming timing(kDoubleClick);
        EXPECT_TRUE(timing.mayOpen(c.clickAt)) << "nothing was dismissed yet";
        timing.dismissed(c.dismissedAt);
        EXPECT_EQ(timing.mayOpen(c.clickAt), c.mayOpen) << c.clickAt - c.dismissedAt << " ms later";
    }
}

TEST(ClickTiming, FocusLossRightAfterOpeningIsIgnored) {
    const struct {
        std::int64_t lostAt;
        bool ignored;
    } cases[] = {{2000, true}, {2100, true}, {2249, true}, {2250, false}, {4000, false}};
    for (const auto& c : cases) {
        ClickTiming timing(kDoubleClick);
        EXPECT_FALSE(timing.ignoresFocusLoss(c.lostAt)) << "never opened";
        timing.opened(2000);
        EXPECT_EQ(timing.ignoresFocusLoss(c.lostAt), c.ignored) << c.lostAt - 2000 << " ms in";
    }
}

}  // namespace
}  // namespace zuv::platform
