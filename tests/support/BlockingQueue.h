#pragma once

// Values handed from a worker thread to the test, in order.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace zuv::testing {

template <class T>
class BlockingQueue {
  public:
    void push(T value) {
        {
            const std::lock_guard lock(mutex_);
            values_.push_back(std::move(value));
        }
        pushed_.notify_all();
    }

    // The oldest value; nothing when none comes within `timeout`.
    std::optional<T> pop(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        if (!pushed_.wait_for(lock, timeout, [this] { return !values_.empty(); })) {
            return std::nullopt;
        }
        T value = std::move(values_.front());
        values_.pop_front();
        return value;
    }

    [[nodiscard]] std::size_t size() const {
        const std::lock_guard lock(mutex_);
        return values_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable pushed_;
    std::deque<T> values_;
};

}  // namespace zuv::testing
