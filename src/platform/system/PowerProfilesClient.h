#pragma once

// The low-power mode: power-profiles-daemon's active profile.

#include <QDBusConnection>

namespace zuv::platform {

class PowerProfilesClient {
  public:
    explicit PowerProfilesClient(QDBusConnection systemBus);

    // True when the "power-saver" profile is active; false without the daemon.
    [[nodiscard]] bool isPowerSaverActive() const;

  private:
    QDBusConnection bus_;
};

}  // namespace zuv::platform
