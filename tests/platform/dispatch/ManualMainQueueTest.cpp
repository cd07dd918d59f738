#include "platform/dispatch/ManualMainQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace zuv::platform {
namespace {

TEST(ManualMainQueueTest, JobsRunOnlyWhenDrainedAndInPostingOrder) {
    ManualMainQueue queue;
    std::vector<int> order;
    queue.post([&] {
        order.push_back(1);
        queue.post([&] { order.push_back(3); });  // posted while running: runs in the same drain
    });
    queue.post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(queue.pendingCount(), 2u);
    EXPECT_EQ(queue.runPending(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(ManualMainQueueTest, JobsPostedFromOtherThreadsRunOnTheDrainingThread) {
    ManualMainQueue queue;
    std::thread::id ranOn;
    std::thread poster([&] { queue.post([&] { ranOn = std::this_thread::get_id(); }); });
    poster.join();
    EXPECT_EQ(queue.runWhenPosted(std::chrono::seconds(20)), 1u);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(MainQueueTest, TheInstalledQueueIsShared) {
    ManualMainQueue queue;
    MainQueue::install(&queue);
    bool ran = false;
    MainQueue::shared().post([&] { ran = true; });
    queue.runPending();
    EXPECT_TRUE(ran);
    MainQueue::install(nullptr);
}

}  // namespace
}  // namespace zuv::platform
