#pragma once

// User notifications for the driver. From an app bundle they go to the
// desktop's notification server, timed ones through our own scheduler (kept
// in a file, so they outlive the runtime: armed again at start, those that
// came due meanwhile shown once), and reactions come back as events; otherwise each
// notification is one `notify-send`, scheduling does nothing and queries
// answer empty. Which of the two is decided afresh at every use.
// Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/core/NotificationHost.h"
#include "app/services/ActionTable.h"
#include "app/services/NotificationTriggers.h"
#include "app/services/PendingNotificationFile.h"
// Qt last
#include "app/services/NotificationContent.h"
#include "platform/system/DesktopNotifications.h"
#include "platform/system/NotificationScheduler.h"
#include "platform/system/NotificationServerProbe.h"

namespace zuv {

class NotificationService : public NotificationHost {
  public:
    struct Setting {
        QDBusConnection sessionBus;
        // The running executable's real path, read at every use.
        std::function<std::string()> executablePath;
        // Where scheduled notifications are kept between runs.
        std::filesystem::path pendingFile;
        std::string appName = "zuv-runtime";
        std::string notifySend = "notify-send";
        std::ostream* out = &std::cout;
    };

    // Repeating intervals below this would flood the desktop.
    static constexpr double kMinimumRepeatInterval = 60;

    explicit NotificationService(Setting setting);
    ~NotificationService() override;

    void configure(NotificationResponseSender sendResponse, EventSender sendEvent) override;
    void setupNotificationCenter() override;
    void handle(const ZuvMessage::NotificationPayload& payload) override;
    void sendLegacyNotification(const ZuvMessage::NotifyPayload& payload) override;

    // The executable sits in "<name>.app/Contents/MacOS/".
    [[nodiscard]] bool isRunningFromAppBundle() const;
    [[nodiscard]] bool hasRunningTimer() const { return scheduler_.isTimerRunning(); }

  private:
    struct Delivered {
        std::string identifier;
        std::string title, body, subtitle;
        std::optional<std::uint32_t> serverId;  // once the server answered
        std::string replyKey;                   // the action that owns the reply field
        std::uint64_t serial = 0;               // tells re-deliveries of one identifier apart
    };

    using Payload = ZuvMessage::NotificationPayload;
    using Action = ActionEntry<void (NotificationService::*)(const Payload& payload)>;
    static std::span<const Action> actions();

    // Table rows: each takes what its action needs from the request and does
    // nothing when that is missing.
    void requestPermission(const Payload& payload);
    void handlePush(const Payload& payload);
    void handleSchedule(const Payload& payload);
    void handleCancel(const Payload& payload);
    void handleCancelAll(const Payload& payload);
    template <bool delivered>
    void handleList(const Payload& payload) {
        answerList(payload.requestId, delivered);
    }
    template <bool delivered>
    void handleById(const Payload& payload) {
        if (payload.notificationId)
            answerById(*payload.notificationId, payload.requestId, delivered);
    }

    static Delivered record(std::string identifier, std::string title, std::string body,
                            std::string subtitle);
    using Logged = std::function<void(const std::string& error)>;
    void push(const message::NotificationConfig& notification);
    void show(const message::NotificationConfig& notification, Logged logged);
    void pushViaNotifySend(const message::NotificationConfig& notification);
    void schedule(const message::NotificationConfig& notification,
                  const message::NotificationTrigger& trigger);
    void cancel(const std::string& id);
    void cancelAll();
    void answerList(const std::optional<std::string>& requestId, bool delivered);
    void answerById(const std::string& id, const std::optional<std::string>& requestId,
                    bool delivered);
    void sendLegacyNotificationViaNotifySend(const ZuvMessage::NotifyPayload& payload);

    // Shows `content` under `identifier`, taking the place of a delivered one
    // with the same identifier; the server's answer is logged with `logged`.
    void deliver(platform::DesktopNotification content, Delivered record, Logged logged);
    void fireScheduled(const std::string& identifier);
    // Arms what the last run left; what came due meanwhile fires at once.
    void restorePending();
    void savePending() const;
    void react(std::uint32_t serverId, const std::function<std::string(const Delivered&)>& event);
    void answer(const std::optional<std::string>& requestId,
                NotificationResponse::ResponseData data);
    bool launchNotifySend(const platform::DesktopNotification& content);

    Setting setting_;
    std::ostream& out_;
    NotificationResponseSender sendResponse_;
    EventSender sendEvent_;
    NotificationCategories registeredCategories_;
    PendingNotificationFile pendingFile_;
    std::vector<PendingNotification> pending_;  // in scheduling order
    std::vector<Delivered> delivered_;          // in delivery order
    platform::NotificationServerProbe probe_;
    std::unique_ptr<platform::DesktopNotifications> desktop_;
    platform::NotificationScheduler scheduler_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace zuv
