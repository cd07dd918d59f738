#include "platform/dispatch/SerialQueue.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>
#include <vector>

#include "platform/dispatch/Semaphore.h"

namespace zuv::platform {
namespace {

TEST(SerialQueueTest, RunsJobsOneAfterAnotherInSubmissionOrder) {
    std::vector<int> order;
    {
        SerialQueue queue("zuv.test", QueuePriority::userInitiated);
        for (int i = 0; i < 1000; ++i) queue.async([&order, i] { order.push_back(i); });
    }  // the destructor runs what is queued before it ends
    ASSERT_EQ(order.size(), 1000u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(order[std::size_t(i)], i);
}

TEST(SerialQueueTest, SyncRunsOnTheQueueThreadAfterEarlierJobs) {
    SerialQueue queue("zuv.test", QueuePriority::userInteractive);
    std::vector<int> order;
    queue.async([&] { order.push_back(1); });
    bool onQueue = false;
    queue.sync([&] {
        order.push_back(2);
        onQueue = queue.isCurrent();
    });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(onQueue);
    EXPECT_FALSE(queue.isCurrent());
}

TEST(SerialQueueTest, SyncFromItsOwnQueueIsRefusedInsteadOfDeadlocking) {
    SerialQueue queue("zuv.test", QueuePriority::userInteractive);
    bool refused = false;
    queue.sync([&] {
        try {
            queue.sync([] {});
        } catch (const std::logic_error&) {
            refused = true;
        }
    });
    EXPECT_TRUE(refused);
}

TEST(SerialQueueTest, ThreadCarriesTheLabelCutToFifteenCharacters) {
    for (const std::string label : {"zuv.socket", "zuv.userdefaults"}) {
        SerialQueue queue(label, QueuePriority::userInitiated);
        char name[32] = {};
        queue.sync([&] { ::pthread_getname_np(::pthread_self(), name, sizeof name); });
        EXPECT_EQ(std::string(name), label.substr(0, 15));
        EXPECT_EQ(queue.label(), label);
    }
}

TEST(SemaphoreTest, WaitTakesOneSignalFromAnyThread) {
    Semaphore ready(0);
    std::thread signaller([&] { ready.signal(); });
    ready.wait();
    signaller.join();
    EXPECT_FALSE(ready.waitFor(std::chrono::milliseconds(1)));
    Semaphore preloaded(2);
    EXPECT_TRUE(preloaded.waitFor(std::chrono::milliseconds(0)));
    EXPECT_TRUE(preloaded.waitFor(std::chrono::milliseconds(0)));
    EXPECT_FALSE(preloaded.waitFor(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace zuv::platform
