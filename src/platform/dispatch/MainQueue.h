#pragma once

#include <functional>

namespace zuv::platform {

// The main thread's job queue: jobs run there one after another, in the
// order they were posted, from whichever thread posted them. The running
// program installs the event-loop queue; Qt-free tests install a manual one.
class MainQueue {
  public:
    virtual ~MainQueue() = default;

    virtual void post(std::function<void()> job) = 0;

    // The installed queue; it is a programming error to ask before one is installed.
    static MainQueue& shared();
    // Installs `queue` (nullptr uninstalls); the caller keeps it alive meanwhile.
    static void install(MainQueue* queue);
};

}  // namespace zuv::platform
