#pragma once

// Seconds since boot, from <proc>/uptime.

#include <filesystem>
#include <optional>

namespace zuv::platform {

class SystemUptime {
  public:
    explicit SystemUptime(std::filesystem::path procRoot);

    // Nothing when the file cannot be read.
    [[nodiscard]] std::optional<double> seconds() const;

  private:
    std::filesystem::path uptimeFile_;
};

}  // namespace zuv::platform
