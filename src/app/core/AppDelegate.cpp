#include "app/core/AppDelegate.h"

#include "app/core/BundleLayout.h"
#include "app/core/InboundFrames.h"
#include "protocol/codec/Wire.h"
#include "utils/DebugPrint.h"

namespace zuv {

AppDelegate::AppDelegate(AppPlatform platform, std::unique_ptr<RuntimeHost> host)
    : platform_(std::move(platform)), host_(std::move(host)) {}

AppDelegate::~AppDelegate() = default;

EventSender AppDelegate::eventSender() const {
    return makeEventSender(server_, platform_.logger);
}

void AppDelegate::applicationDidFinishLaunching() {
    std::ostream& out = platform_.out;
    platform_.clearLog();
    debugPrintTo(out, "Zuv runtime starting...");
    // Qt's text widgets bring the standard editing shortcuts themselves, so
    // no Edit menu is installed.
    host_->registerLaunchAtLoginIfNeeded();
    setupNotifications();
    statusBarController_ = host_->makeStatusBar();
    host_->hotkeys().setHotkeyHandler([sendEvent = eventSender()](const std::string& combination) {
        sendEvent("hotkey", "hotkey:" + combination);
    });
    if (BundleLayout::forExecutable(platform_.executablePath).isBundledApp()) {
        debugPrintTo(out, "Running in bundled mode - launching embedded Python");
        launchEmbeddedPython();
    } else {
        debugPrintTo(out, "Running in development mode - starting socket server immediately");
        startSocketServer();
    }
    wireHandlers();
}

void AppDelegate::applicationWillTerminate() {
    if (pythonProcess_ && pythonProcess_->isRunning()) {
        debugPrintTo(platform_.out, "Terminating Python process");
        pythonProcess_->terminate();
    }
    host_->hotkeys().cleanup();
    if (const auto server = socketServer()) server->stop();
}

void AppDelegate::setupNotifications() {
    notificationService_ = host_->makeNotificationService();
    notificationService_->configure(makeNotificationResponseSender(server_, platform_.out),
                                    eventSender());
    notificationService_->setupNotificationCenter();
}

void AppDelegate::wireHandlers() {
    statusBarController_->setEventHandler(eventSender());
}

SocketServer::MessageCallback AppDelegate::messageCallback(
    const std::shared_ptr<ViewNodeReuse>& reuse) {
    return [weak = weak_from_this(), &out = platform_.out, reuse](std::string_view body) {
        receiveFrame(
            body, out,
            [&weak](ZuvMessage message) {
                if (const auto self = weak.lock()) self->handleMessage(std::move(message));
            },
            reuse.get());
    };
}

void AppDelegate::installServer(const std::string& path) {
    auto server = std::make_shared<SocketServer>(path, platform_.out);
    // Frames are read on the server's one thread, so the connection's reuse
    // table needs no lock.
    const auto reuse = std::make_shared<ViewNodeReuse>();
    server->onMessage = messageCallback(reuse);
    server->onQuiet = [reuse, returnFreeMemory = platform_.returnFreeMemory] {
        reuse->trim();
        wire::releaseSpareSpans();
        if (returnFreeMemory) returnFreeMemory();
    };
    server->onDisconnect = [weak = weak_from_this(), &queue = platform_.mainQueue] {
        queue.post([weak] {
            if (const auto self = weak.lock()) self->host_->driverDisconnected();
        });
    };
    server_->set(server);
    wireHandlers();
    server->start();
}

void AppDelegate::startSocketServer() {
    const std::string path = platform_.socketSetting.value_or(perProcessSocketPath());
    installServer(path);
    plainPrintTo(platform_.out, "Zuv runtime version: " + std::string(kRuntimeVersion));
    plainPrintTo(platform_.out, "Zuv runtime started, socket: " + path);
}

void AppDelegate::launchEmbeddedPython() {
    std::ostream& out = platform_.out;
    const auto layout = BundleLayout::forExecutable(platform_.executablePath);
    const std::string script = layout.script();
    if (!pathExists(layout.interpreter())) {
        showLaunchError("Python interpreter not found at: " + layout.interpreter());
        return;
    }
    if (!pathExists(script)) {
        showLaunchError("Main script not found at: " + layout.sourceScript() + " or " +
                        layout.compiledScript());
        return;
    }
    const std::string socketPath = perProcessSocketPath();
    installServer(socketPath);
    debugPrintTo(out, "Socket server started at: " + socketPath);

    const ChildLaunch launch{layout.interpreter(),
                             {script},
                             layout.appDirectory(),
                             interpreterEnvironment(layout, socketPath)};
    auto relay = [&out](const std::string& line) { debugPrintTo(out, line); };
    auto onExit = [weak = weak_from_this(), &queue = platform_.mainQueue,
                   terminate = platform_.terminate](int status) {
        queue.post([weak, terminate, status] {
            if (const auto self = weak.lock()) {
                self->handleChildExit(status);
            } else {
                terminate();
            }
        });
    };
    auto launched = InterpreterChild::launch(launch, relay, onExit);
    if (auto* failure = std::get_if<InterpreterChild::LaunchFailure>(&launched)) {
        debugPrintTo(out, "Failed to launch Python: " + failure->description);
        showLaunchError("Failed to launch Python: " + failure->description);
        return;
    }
    pythonProcess_ = std::move(std::get<std::unique_ptr<InterpreterChild>>(launched));
    debugPrintTo(out, "Launched Python: " + layout.interpreter());
    plainPrintTo(out, "Zuv app started (bundled mode)");
}

void AppDelegate::handleChildExit(int status) {
    debugPrintTo(platform_.out, "Python process exited with code: " + std::to_string(status));
    if (status != 0) {
        showLaunchError("Python exited with error code: " + std::to_string(status) +
                        "\nCheck /tmp/zuv.log for details");
    } else {
        platform_.terminate();
    }
}

// Queued, so the caller's own steps finish before the alert shows.
void AppDelegate::showLaunchError(const std::string& text) {
    platform_.mainQueue.post(
        [alert = platform_.runCriticalAlert, terminate = platform_.terminate, text] {
            alert(CriticalAlert{"Failed to Start Application", text, "Quit"});
            terminate();
        });
}

SettingsWindowHost& AppDelegate::settingsController() {
    if (!settingsController_) settingsController_ = host_->makeSettingsWindow();
    return *settingsController_;
}

}  // namespace zuv
