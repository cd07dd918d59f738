#include "platform/desktop/tray/TrayHosts.h"

#include <cstdlib>

#include "platform/desktop/XcbConnection.h"

#include <QDBusConnectionInterface>

namespace zuv::platform {

TrayHostProbe::TrayHostProbe(QDBusConnection sessionBus) : bus_(std::move(sessionBus)) {
    const std::string display = qtX11DisplayName();
    if (!display.empty()) {
        x11_ = std::make_unique<XcbConnection>(display);
        if (!x11_->isOpen()) x11_.reset();
    }
}

TrayHostProbe::~TrayHostProbe() = default;

TrayHosts TrayHostProbe::current() const {
    TrayHosts hosts;
    if (bus_.isConnected() && bus_.interface() != nullptr) {
        hosts.statusNotifierWatcher =
            bus_.interface()->isServiceRegistered(QString::fromLatin1(kStatusNotifierWatcher));
    }
    if (x11_) {
        const xcb_atom_t selection = x11_->atom("_NET_SYSTEM_TRAY_S0");
        const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(x11_->get(),
                                          xcb_get_selection_owner(x11_->get(), selection), nullptr),
            &std::free);
        hosts.xembedManager = owner && owner->owner != XCB_NONE;
    }
    return hosts;
}

std::string TrayHostProbe::noTrayReason() const {
    std::string reason = "No system tray: nothing owns " + std::string(kStatusNotifierWatcher) +
                         " on the session bus";
    if (x11_) reason += " and no XEmbed tray manager owns _NET_SYSTEM_TRAY_S0 on the display";
    return reason + "; the status item appears when a tray starts";
}

}  // namespace zuv::platform
