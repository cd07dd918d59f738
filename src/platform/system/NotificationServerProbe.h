#pragma once

// Whether a notification server is running on the session bus: without one,
// nothing this process posts can be shown.

#include <QDBusConnection>

namespace zuv::platform {

class NotificationServerProbe {
  public:
    explicit NotificationServerProbe(QDBusConnection sessionBus);

    // Asks the bus with a short timeout; false without a bus.
    [[nodiscard]] bool isServerRunning() const;

  private:
    QDBusConnection bus_;
};

}  // namespace zuv::platform
