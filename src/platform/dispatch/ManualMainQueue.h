#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>

#include "platform/dispatch/MainQueue.h"

namespace zuv::platform {

// A main queue that the test drives: posting only queues, and the test runs
// the jobs on its own thread, which plays the main thread.
class ManualMainQueue : public MainQueue {
  public:
    void post(std::function<void()> job) override;

    // Runs jobs until none is left, also those posted meanwhile; returns how many ran.
    std::size_t runPending();
    // Waits until a job is queued (or `timeout` passes) and runs the jobs queued by then.
    std::size_t runWhenPosted(std::chrono::milliseconds timeout);
    [[nodiscard]] std::size_t pendingCount() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> jobs_;
};

}  // namespace zuv::platform
