#pragma once

// The application delegate: start-up in development or app-bundle mode, the
// interpreter child, the dispatch of every inbound message on the main
// thread, the reply senders, and shutdown. Everything the platform provides
// comes in through AppPlatform, every subsystem behind the dispatcher through
// the RuntimeHost.

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/core/InterpreterChild.h"
#include "app/core/ReplySenders.h"
#include "app/core/RuntimeHost.h"
#include "network/SocketServer.h"
#include "platform/dispatch/MainQueue.h"
#include "protocol/ZuvMessage.h"

namespace zuv {

class ViewNodeReuse;

inline constexpr std::string_view kRuntimeVersion = "0.1.10";

struct CriticalAlert {
    std::string messageText;
    std::string informativeText;
    std::string buttonTitle;
};

struct AppPlatform {
    platform::MainQueue& mainQueue;
    // Ends the application; the caller then runs applicationWillTerminate().
    std::function<void()> terminate;
    // Shows the alert modally and returns when its button is pressed.
    std::function<void(const CriticalAlert&)> runCriticalAlert;
    // The real path of the running executable: it locates the bundle.
    std::string executablePath;
    // ZUV_SOCKET as the process found it; absent when unset.
    std::optional<std::string> socketSetting;
    std::function<void()> clearLog;
    // Gives the calling thread's free memory back; the socket thread calls it
    // once the driver has been quiet for a while.
    std::function<void()> returnFreeMemory;
    std::ostream& out = std::cout;
    Logger& logger = Logger::shared();
};

class AppDelegate : public std::enable_shared_from_this<AppDelegate> {
  public:
    AppDelegate(AppPlatform platform, std::unique_ptr<RuntimeHost> host);
    ~AppDelegate();

    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // On the main thread, once the event loop runs.
    void applicationDidFinishLaunching();
    // On the main thread, after terminate() has ended the event loop.
    void applicationWillTerminate();

    // Where decoded messages arrive: writes its line on the calling (socket)
    // thread and hands a copy of the message to the main queue.
    void handleMessage(ZuvMessage message);

    [[nodiscard]] std::shared_ptr<SocketServer> socketServer() const { return server_->get(); }
    [[nodiscard]] const InterpreterChild* pythonProcess() const { return pythonProcess_.get(); }
    // A new event sender on this delegate.
    [[nodiscard]] EventSender eventSender() const;

  private:
    struct DispatchJob;

    // Start-up
    void setupNotifications();
    void startSocketServer();
    void launchEmbeddedPython();
    void installServer(const std::string& path);
    void wireHandlers();
    void showLaunchError(const std::string& text);
    void handleChildExit(int status);
    SocketServer::MessageCallback messageCallback(const std::shared_ptr<ViewNodeReuse>& reuse);

    // Dispatch, one route per message kind (main thread)
    void route(const ZuvMessage::RenderPayload& payload);
    void route(const ZuvMessage::PatchPayload& payload);
    void route(const ZuvMessage::NotifyPayload& payload);
    void route(const ZuvMessage::NotificationPayload& payload);
    void route(const ZuvMessage::ClipboardPayload& payload);
    void route(const ZuvMessage::FileDialogPayload& payload);
    void route(const ZuvMessage::UserDefaultsPayload& payload);
    void route(const ZuvMessage::ServicePayload& payload);
    void route(const ZuvMessage::ActionPayload& payload);
    void route(const ZuvMessage::SettingsRenderPayload& payload);
    void route(const ZuvMessage::SettingsOpen& payload);
    void route(const ZuvMessage::SettingsClose& payload);
    void route(const ZuvMessage::Quit& payload);

    // Made with the first settings message.
    SettingsWindowHost& settingsController();

    AppPlatform platform_;
    const std::unique_ptr<RuntimeHost> host_;
    std::unique_ptr<StatusBarHost> statusBarController_;
    const std::shared_ptr<ServerHandle> server_ = std::make_shared<ServerHandle>();
    std::unique_ptr<InterpreterChild> pythonProcess_;
    std::unique_ptr<SettingsWindowHost> settingsController_;
    std::unique_ptr<NotificationHost> notificationService_;
};

}  // namespace zuv
