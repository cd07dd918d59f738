#include "app/services/PlatformServices.h"

#include <cstdlib>
#include <iostream>

#include "app/services/BatteryService.h"
#include "app/services/ConnectivityService.h"
#include "app/services/KeychainService.h"
#include "app/services/LaunchAtLoginRegistration.h"
#include "app/services/LaunchAtLoginService.h"
#include "app/services/NotificationService.h"
#include "app/services/PermissionService.h"
#include "app/services/ScreenService.h"
#include "platform/desktop/WaylandSession.h"
#include "platform/desktop/XcbConnection.h"
#include "platform/system/QtCaptureBackend.h"
#include "platform/system/XdgDirectories.h"
#include "utils/Logger.h"

namespace zuv {
namespace {

// A router entry that hands the request to a service the entry keeps alive.
template <class Service>
ServiceHandler entryFor(std::shared_ptr<Service> service) {
    return [service = std::move(service)](const ZuvMessage::ServicePayload& payload,
                                          const ServiceResponseSender& sendResponse) {
        service->handle(payload, sendResponse);
    };
}

// Login-item requests are logged as they are routed, an unknown action included.
ServiceHandler loggedEntryFor(std::shared_ptr<const LaunchAtLoginService> service) {
    return [service = std::move(service)](const ZuvMessage::ServicePayload& payload,
                                          const ServiceResponseSender& sendResponse) {
        Logger::shared().info("Routing to LaunchAtLoginService: " + payload.action);
        service->handle(payload, sendResponse);
    };
}

}  // namespace

PlatformServices::PlatformServices(const std::string& executablePath)
    : roots_(platform::SystemRoots::ofThisMachine()),
      configHome_(platform::xdgConfigHome()),
      identity_(AppIdentity::ofBundle(BundleLayout::forExecutable(executablePath), executablePath)),
      suiteName_(UserDefaultsHandler::suiteNameFor(std::getenv("ZUV_BUNDLE_ID"),
                                                   identity_.identifierOrDefault())),
      fileDialogs_(platform::makeQtFilePanels()),
      userDefaults_(configHome_, suiteName_) {
    installServices();
}

void PlatformServices::installServices() {
    router_.setHandler(BatteryService::kName, entryFor(std::make_shared<BatteryService>(roots_)));
    router_.setHandler(ConnectivityService::kName,
                       entryFor(std::make_shared<const ConnectivityService>(roots_)));
    router_.setHandler(KeychainService::kName, entryFor(std::make_shared<const KeychainService>()));
    router_.setHandler(LaunchAtLoginService::kName,
                       loggedEntryFor(std::make_shared<const LaunchAtLoginService>(
                           identity_.autostartEntry(configHome_), identity_.bundleIdentifier)));
    router_.setHandler(PermissionService::kName,
                       entryFor(std::make_shared<const PermissionService>(roots_)));
    std::shared_ptr<const platform::ScreenshotPortal> screenshotPortal;
    if (platform::needsDesktopPortals()) {
        screenshotPortal =
            std::make_shared<const platform::ScreenshotPortal>(roots_.sessionBus, std::cout);
    }
    router_.setHandler(
        ScreenService::kName,
        entryFor(std::make_shared<const ScreenService>(
            roots_, platform::qtX11DisplayName(),
            platform::Appearance(roots_.sessionBus, QProcessEnvironment::systemEnvironment()),
            ScreenService::kMaxScreenshotPixels, std::move(screenshotPortal))));
    router_.setHandler(CameraService::kName, [this](const ZuvMessage::ServicePayload& payload,
                                                    const ServiceResponseSender& sendResponse) {
        camera().handle(payload, sendResponse);
    });
}

CameraService& PlatformServices::camera() {
    if (!camera_) {
        camera_ = std::make_unique<CameraService>(platform::makeQtCaptureBackend(), roots_.dev,
                                                  platform::MainQueue::shared());
    }
    return *camera_;
}

std::unique_ptr<NotificationHost> PlatformServices::makeNotificationService() const {
    return std::make_unique<NotificationService>(NotificationService::Setting{
        roots_.sessionBus, currentExecutablePath,
        pendingNotificationsPath(platform::xdgStateHome(), suiteName_)});
}

void PlatformServices::registerLaunchAtLoginIfNeeded() const {
    platform::DefaultsStore standardDefaults(configHome_, identity_.identifierOrDefault());
    zuv::registerLaunchAtLoginIfNeeded(identity_.launchAtLoginRequested, standardDefaults,
                                       identity_.autostartEntry(configHome_));
}

void PlatformServices::driverDisconnected() {
    if (camera_) camera_->handleDriverDisconnected();
}

}  // namespace zuv
