#include "app/services/PlatformServices.h"

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/handlers/FileDialogHandler.h"
#include "app/handlers/UserDefaultsHandler.h"
#include "app/services/AppIdentity.h"
#include "app/services/BatteryService.h"
#include "app/services/CameraService.h"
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

}  // namespace

void installPlatformServices(AppFeatures& features, const std::string& executablePath) {
    const auto roots = platform::SystemRoots::ofThisMachine();
    const auto configHome = platform::xdgConfigHome();
    const auto identity =
        AppIdentity::ofBundle(BundleLayout::forExecutable(executablePath), executablePath);

    auto& router = features.services;
    router.setHandler(BatteryService::kName, entryFor(std::make_shared<BatteryService>(roots)));
    router.setHandler(ConnectivityService::kName,
                      entryFor(std::make_shared<const ConnectivityService>(roots)));
    router.setHandler(KeychainService::kName, entryFor(std::make_shared<const KeychainService>()));
    router.setHandler(LaunchAtLoginService::kName,
                      entryFor(std::make_shared<const LaunchAtLoginService>(
                          identity.autostartEntry(configHome), identity.bundleIdentifier)));
    router.setHandler(PermissionService::kName,
                      entryFor(std::make_shared<const PermissionService>(roots)));
    std::shared_ptr<const platform::ScreenshotPortal> screenshotPortal;
    if (platform::needsDesktopPortals()) {
        screenshotPortal =
            std::make_shared<const platform::ScreenshotPortal>(roots.sessionBus, std::cout);
    }
    router.setHandler(
        ScreenService::kName,
        entryFor(std::make_shared<const ScreenService>(
            roots, platform::qtX11DisplayName(),
            platform::Appearance(roots.sessionBus, QProcessEnvironment::systemEnvironment()),
            ScreenService::kMaxScreenshotPixels, std::move(screenshotPortal))));

    // Made with the first camera request: nothing of the media stack before.
    const auto camera = std::make_shared<std::unique_ptr<CameraService>>();
    features.driverDisconnected = [camera] {
        if (*camera) (*camera)->handleDriverDisconnected();
    };
    router.setHandler(
        CameraService::kName, [camera, dev = roots.dev](const ZuvMessage::ServicePayload& payload,
                                                        const ServiceResponseSender& sendResponse) {
            if (!*camera) {
                *camera = std::make_unique<CameraService>(platform::makeQtCaptureBackend(), dev,
                                                          platform::MainQueue::shared());
            }
            (*camera)->handle(payload, sendResponse);
        });

    const std::string suiteName = UserDefaultsHandler::suiteNameFor(std::getenv("ZUV_BUNDLE_ID"),
                                                                    identity.identifierOrDefault());
    const auto userDefaults = std::make_shared<UserDefaultsHandler>(configHome, suiteName);
    features.userDefaults = [userDefaults](const ZuvMessage::UserDefaultsPayload& payload,
                                           const EventSender& sendEvent) {
        userDefaults->handle(payload, sendEvent);
    };

    features.fileDialogs = std::make_unique<FileDialogHandler>(platform::makeQtFilePanels());
    features.makeNotificationService =
        [bus = roots.sessionBus,
         pendingFile = pendingNotificationsPath(platform::xdgStateHome(), suiteName)] {
            return std::make_unique<NotificationService>(
                NotificationService::Setting{bus, currentExecutablePath, pendingFile});
        };

    features.registerLaunchAtLoginIfNeeded = [identity, configHome] {
        platform::DefaultsStore standardDefaults(configHome, identity.identifierOrDefault());
        registerLaunchAtLoginIfNeeded(identity.launchAtLoginRequested, standardDefaults,
                                      identity.autostartEntry(configHome));
    };
}

}  // namespace zuv
