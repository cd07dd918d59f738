#include "app/RuntimeFeatures.h"

#include "app/core/BundleLayout.h"
#include "app/handlers/ClipboardHandler.h"
#include "app/managers/HotkeyManager.h"
#include "app/services/PlatformServices.h"
#include "ui/FontManager.h"
#include "ui/RerenderRequests.h"
#include "ui/SettingsWindowController.h"
#include "ui/StatusBarController.h"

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

}  // namespace

AppFeatures makeRuntimeFeatures(platform::Clipboard& clipboard) {
    AppFeatures features;
    features.clipboard = [handler = std::make_shared<const ClipboardHandler>(clipboard)](
                             const ZuvMessage::ClipboardPayload& payload,
                             const EventSender& sendEvent) { handler->handle(payload, sendEvent); };
    features.fonts = std::make_unique<SharedFontManager>();
    ui::FontManager::shared().setOnFontsChanged([] { ui::requestRerender(); });
    std::shared_ptr<platform::GlobalShortcuts> shortcuts;
    if (platform::needsDesktopPortals()) {
        shortcuts = std::make_shared<platform::GlobalShortcutsPortal>(QDBusConnection::sessionBus(),
                                                                      std::cout);
    }
    features.hotkeys = std::make_unique<HotkeyManager>(
        std::make_shared<platform::QtKeyMonitors>(std::cout), std::cout, std::move(shortcuts));
    features.makeStatusBar = [] {
        return std::make_unique<ui::StatusBarController>(ui::StatusBarDesktop{
            platform::makeTrayStatusItem(), platform::makeDesktopPopoverWindow()});
    };
    features.makeSettingsWindow = [] { return std::make_unique<ui::SettingsWindowController>(); };
    // Platform services register with features.services.setHandler(name, handler).
    installPlatformServices(features, currentExecutablePath());
    return features;
}

}  // namespace zuv
