#pragma once

// Time estimates from UPower's display device, which averages the rate over
// time; the kernel's instant rate jumps with every load change.

#include <cstdint>
#include <optional>

#include <QDBusConnection>

namespace zuv::platform {

struct PowerTimeEstimates {
    std::optional<std::int64_t> timeToEmptyMinutes;  // each absent when UPower has none
    std::optional<std::int64_t> timeToFullChargeMinutes;
};

class UPowerClient {
  public:
    explicit UPowerClient(QDBusConnection systemBus);

    // Nothing when UPower is not running or has no battery to speak of.
    [[nodiscard]] std::optional<PowerTimeEstimates> timeEstimates() const;

  private:
    QDBusConnection bus_;
};

}  // namespace zuv::platform
