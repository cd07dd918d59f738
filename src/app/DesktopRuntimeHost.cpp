#include "app/DesktopRuntimeHost.h"

#include "app/core/BundleLayout.h"
#include "ui/FontManager.h"
#include "ui/RerenderRequests.h"
#include "ui/SettingsWindowController.h"
#include "ui/StatusBarController.h"
#include "ui/ViewHostServices.h"

#include "platform/desktop/GlobalShortcutsPortal.h"
#include "platform/desktop/QtKeyMonitors.h"
#include "platform/desktop/WaylandSession.h"
#include "platform/desktop/tray/DesktopPopoverWindow.h"
#include "platform/desktop/tray/TrayStatusItem.h"

#include <iostream>

namespace zuv {
namespace {

// The dispatcher's fonts go to the one process-wide font manager, which the
// views ask for family names.
class SharedFontManager final : public FontHost {
  public:
    void registerFonts(const std::map<std::string, std::string>& fonts) override {
        ui::FontManager::shared().registerFonts(fonts);
    }
};

std::shared_ptr<platform::GlobalShortcuts> desktopShortcuts() {
    if (!platform::needsDesktopPortals()) return nullptr;
    return std::make_shared<platform::GlobalShortcutsPortal>(QDBusConnection::sessionBus(),
                                                             std::cout);
}

}  // namespace

DesktopRuntimeHost::DesktopRuntimeHost(platform::Clipboard& clipboard)
    : clipboard_(clipboard),
      hotkeys_(std::make_shared<platform::QtKeyMonitors>(std::cout), std::cout, desktopShortcuts()),
      services_(currentExecutablePath()) {
    ui::connectViewsToDesktop();
    ui::FontManager::shared().setOnFontsChanged([] { ui::requestRerender(); });
}

void DesktopRuntimeHost::registerLaunchAtLoginIfNeeded() {
    services_.registerLaunchAtLoginIfNeeded();
}

std::unique_ptr<NotificationHost> DesktopRuntimeHost::makeNotificationService() {
    return services_.makeNotificationService();
}

std::unique_ptr<StatusBarHost> DesktopRuntimeHost::makeStatusBar() {
    return std::make_unique<ui::StatusBarController>(
        ui::StatusBarDesktop{platform::makeTrayStatusItem(), platform::makeDesktopPopoverWindow()});
}

std::unique_ptr<SettingsWindowHost> DesktopRuntimeHost::makeSettingsWindow() {
    return std::make_unique<ui::SettingsWindowController>();
}

FontHost& DesktopRuntimeHost::fonts() {
    static SharedFontManager shared;
    return shared;
}

void DesktopRuntimeHost::handleClipboard(const ZuvMessage::ClipboardPayload& payload,
                                         const EventSender& sendEvent) {
    clipboard_.handle(payload, sendEvent);
}

void DesktopRuntimeHost::handleFileDialog(const ZuvMessage::FileDialogPayload& payload,
                                          const FileDialogResponseSender& sendResponse) {
    services_.fileDialogs().handle(payload, sendResponse);
}

void DesktopRuntimeHost::handleUserDefaults(const ZuvMessage::UserDefaultsPayload& payload,
                                            const EventSender& sendEvent) {
    services_.userDefaults().handle(payload, sendEvent);
}

void DesktopRuntimeHost::handleService(const ZuvMessage::ServicePayload& payload,
                                       const ServiceResponseSender& sendResponse) {
    services_.router().route(payload, sendResponse);
}

void DesktopRuntimeHost::driverDisconnected() {
    services_.driverDisconnected();
}

}  // namespace zuv
