#pragma once

// Which trays could show our item right now: a StatusNotifierWatcher on the
// session bus, or an XEmbed tray manager (the owner of _NET_SYSTEM_TRAY_S0)
// on the X display Qt draws on.

#include <memory>
#include <string>

#include <QDBusConnection>

namespace zuv::platform {

class XcbConnection;

inline constexpr const char* kStatusNotifierWatcher = "org.kde.StatusNotifierWatcher";

struct TrayHosts {
    bool statusNotifierWatcher = false;
    bool xembedManager = false;

    [[nodiscard]] bool any() const { return statusNotifierWatcher || xembedManager; }
};

class TrayHostProbe {
  public:
    explicit TrayHostProbe(QDBusConnection sessionBus);
    ~TrayHostProbe();

    [[nodiscard]] TrayHosts current() const;
    // The one line saying why nothing is shown while there is no tray.
    [[nodiscard]] std::string noTrayReason() const;

  private:
    QDBusConnection bus_;
    std::unique_ptr<XcbConnection> x11_;  // null off X11
};

}  // namespace zuv::platform
