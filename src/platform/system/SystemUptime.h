#pragma once

// Seconds since boot, from <proc>/uptime, else from the boot-time clock
// (the same count, kept by the kernel even where /proc is not mounted).

#include <filesystem>

namespace zuv::platform {

class SystemUptime {
  public:
    explicit SystemUptime(std::filesystem::path procRoot);

    [[nodiscard]] double seconds() const;

  private:
    std::filesystem::path uptimeFile_;
};

}  // namespace zuv::platform
