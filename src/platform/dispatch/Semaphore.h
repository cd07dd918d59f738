#pragma once

#include <chrono>
#include <cstddef>
#include <semaphore>

namespace zuv::platform {

// A counting semaphore: wait() takes one signal, blocking until one is there.
class Semaphore {
  public:
    explicit Semaphore(std::ptrdiff_t initial = 0) : count_(initial) {}

    void signal() { count_.release(); }
    void wait() { count_.acquire(); }
    // False when no signal came within `timeout`.
    template <class Rep, class Period>
    bool waitFor(std::chrono::duration<Rep, Period> timeout) {
        return count_.try_acquire_for(timeout);
    }

  private:
    std::counting_semaphore<> count_;
};

}  // namespace zuv::platform
