#pragma once

// The platform's side of the running program: battery, camera, connectivity,
// keychain, launch at login, permissions and screens behind the service
// router, the file dialogs, the user defaults, the notification service and
// the start-up login-item registration. Make it after the application object
// (the buses need it).

#include <filesystem>
#include <memory>
#include <string>

#include "app/core/NotificationHost.h"
#include "app/core/ServiceRouter.h"
#include "app/handlers/FileDialogHandler.h"
#include "app/handlers/UserDefaultsHandler.h"
#include "app/services/AppIdentity.h"
#include "app/services/CameraService.h"
#include "platform/system/SystemRoots.h"

namespace zuv {

class PlatformServices {
  public:
    // `executablePath` is the running executable's real path: it locates the bundle.
    explicit PlatformServices(const std::string& executablePath);

    [[nodiscard]] const ServiceRouter& router() const { return router_; }
    FileDialogHandler& fileDialogs() { return fileDialogs_; }
    UserDefaultsHandler& userDefaults() { return userDefaults_; }
    [[nodiscard]] std::unique_ptr<NotificationHost> makeNotificationService() const;
    void registerLaunchAtLoginIfNeeded() const;
    // A camera stream running for the driver stops.
    void driverDisconnected();

  private:
    void installServices();
    // Made with the first camera request: nothing of the media stack before.
    CameraService& camera();

    const platform::SystemRoots roots_;
    const std::filesystem::path configHome_;
    const AppIdentity identity_;
    const std::string suiteName_;
    ServiceRouter router_;
    std::unique_ptr<CameraService> camera_;
    FileDialogHandler fileDialogs_;
    UserDefaultsHandler userDefaults_;
};

}  // namespace zuv
