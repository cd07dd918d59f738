#include "platform/dispatch/ManualMainQueue.h"

namespace zuv::platform {

void ManualMainQueue::post(std::function<void()> job) {
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    posted_.notify_all();
}

std::size_t ManualMainQueue::runPending() {
    std::size_t ran = 0;
    for (;;) {
        std::function<void()> job;
        {
            const std::lock_guard lock(mutex_);
            if (jobs_.empty()) return ran;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        ++ran;
    }
}

std::size_t ManualMainQueue::runWhenPosted(std::chrono::milliseconds timeout) {
    {
        std::unique_lock lock(mutex_);
        posted_.wait_for(lock, timeout, [this] { return !jobs_.empty(); });
    }
    return runPending();
}

std::size_t ManualMainQueue::pendingCount() const {
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}

}  // namespace zuv::platform
