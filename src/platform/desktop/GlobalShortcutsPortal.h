#pragma once

// Global shortcuts through the desktop portal's GlobalShortcuts interface
// (on the session bus): one portal session per binding, each combination
// bound under its own text with its trigger as the preferred one, and the
// portal's Activated signal handed on with that text. When the portal is
// missing or refuses, one line says global hotkeys are unavailable.

#include <iosfwd>
#include <memory>

#include "platform/desktop/GlobalShortcuts.h"
#include "platform/desktop/PortalRequest.h"

#include <QDBusConnection>

namespace zuv::platform {

class GlobalShortcutsPortal final : public GlobalShortcuts {
  public:
    GlobalShortcutsPortal(QDBusConnection sessionBus, std::ostream& out,
                          PortalTimeouts timeouts = {});

    std::unique_ptr<KeyMonitor> bind(const std::vector<std::string>& combinations,
                                     Handler handler) override;

  private:
    QDBusConnection bus_;
    PortalTimeouts timeouts_;
    // Says once per process that global hotkeys are unavailable.
    std::function<void()> tellUnavailable_;
};

}  // namespace zuv::platform
