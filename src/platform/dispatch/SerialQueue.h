#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zuv::platform {

// How urgent a queue's work is. Unprivileged threads cannot rise above the
// default scheduling on Linux, so both levels run at the default; the level
// documents the queue's role.
enum class QueuePriority { userInteractive, userInitiated };

// One worker thread running jobs one after another in submission order.
// The thread carries the label as its name (cut to the 15 characters Linux keeps).
class SerialQueue {
  public:
    SerialQueue(std::string label, QueuePriority priority);
    // Runs the jobs already queued, then ends the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> job);
    // Runs `job` on the queue and waits for it. Must not be called from the queue itself.
    void sync(const std::function<void()>& job);

    [[nodiscard]] bool isCurrent() const;
    [[nodiscard]] const std::string& label() const { return label_; }
    [[nodiscard]] QueuePriority priority() const { return priority_; }

  private:
    void run();

    const std::string label_;
    const QueuePriority priority_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool ending_ = false;
    std::thread worker_;
};

}  // namespace zuv::platform
