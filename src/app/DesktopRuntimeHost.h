#pragma once

// The subsystems behind the dispatcher in the running program: the tray's
// status item and popover, the settings window, hotkeys, fonts, the
// clipboard and the platform services. Make it after the application object.

#include "app/core/RuntimeHost.h"
#include "app/handlers/ClipboardHandler.h"
#include "app/managers/HotkeyManager.h"
#include "app/services/PlatformServices.h"
#include "platform/desktop/Clipboard.h"

namespace zuv {

class DesktopRuntimeHost final : public RuntimeHost {
  public:
    // `clipboard` must outlive the host.
    explicit DesktopRuntimeHost(platform::Clipboard& clipboard);

    void registerLaunchAtLoginIfNeeded() override;
    std::unique_ptr<NotificationHost> makeNotificationService() override;
    std::unique_ptr<StatusBarHost> makeStatusBar() override;
    std::unique_ptr<SettingsWindowHost> makeSettingsWindow() override;
    HotkeyHost& hotkeys() override { return hotkeys_; }
    FontHost& fonts() override;
    void handleClipboard(const ZuvMessage::ClipboardPayload& payload,
                         const EventSender& sendEvent) override;
    void handleFileDialog(const ZuvMessage::FileDialogPayload& payload,
                          const FileDialogResponseSender& sendResponse) override;
    void handleUserDefaults(const ZuvMessage::UserDefaultsPayload& payload,
                            const EventSender& sendEvent) override;
    void handleService(const ZuvMessage::ServicePayload& payload,
                       const ServiceResponseSender& sendResponse) override;
    void driverDisconnected() override;

  private:
    const ClipboardHandler clipboard_;
    HotkeyManager hotkeys_;
    PlatformServices services_;
};

}  // namespace zuv
