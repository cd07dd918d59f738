#pragma once

// How the runtime's allocator gives memory back. Freed pages are kept for a
// while instead of being returned after every update (returning and faulting
// them in again was half the time of a large update), and once the main loop
// has been idle for a moment whatever is free goes back to the system.

#include <memory>

namespace zuv {

// Gives back now what the calling thread's allocator holds free: each thread
// keeps its own free pages.
void returnFreeMemory();

class IdleMemoryReturn {
  public:
    // Sets the allocator's delays; needs the Qt event loop's dispatcher.
    IdleMemoryReturn();
    ~IdleMemoryReturn();
    IdleMemoryReturn(const IdleMemoryReturn&) = delete;
    IdleMemoryReturn& operator=(const IdleMemoryReturn&) = delete;

  private:
    struct Watch;
    std::unique_ptr<Watch> watch_;
};

}  // namespace zuv
