#include "app/services/NotificationService.h"

#include <QUuid>

#include "app/core/BundleLayout.h"
#include "app/services/NotificationFallback.h"
#include "utils/DebugPrint.h"

namespace zuv {
namespace {

using platform::CloseReason;

NotificationResponse::ResponseData grantedData(bool granted) {
    NotificationResponse::ResponseData data;
    data.granted = granted;
    return data;
}

PlainMap notificationMap(const std::string& id, const std::string& title, const std::string& body,
                         const std::string& subtitle) {
    return PlainMap{{"id", id}, {"title", title}, {"body", body}, {"subtitle", subtitle}};
}

PlainMap pendingMap(const message::NotificationConfig& notification) {
    return notificationMap(notification.id, notification.title, notification.body.value_or(""),
                           notification.subtitle.value_or(""));
}

}  // namespace

NotificationService::Delivered NotificationService::record(std::string identifier,
                                                           std::string title, std::string body,
                                                           std::string subtitle) {
    Delivered made;
    made.identifier = std::move(identifier);
    made.title = std::move(title);
    made.body = std::move(body);
    made.subtitle = std::move(subtitle);
    return made;
}

NotificationService::NotificationService(Setting setting)
    : setting_(std::move(setting)),
      out_(*setting_.out),
      pendingFile_(setting_.pendingFile, out_),
      probe_(setting_.sessionBus),
      desktop_(
          std::make_unique<platform::DesktopNotifications>(setting_.sessionBus, setting_.appName)),
      scheduler_([this](const std::string& id) { fireScheduled(id); }) {
    desktop_->onActionInvoked = [this](std::uint32_t id, const std::string& key) {
        // The typed text comes with its own signal.
        if (key == platform::DesktopNotifications::kReplyKey) return;
        react(id, [&key](const Delivered&) { return "action:" + key; });
    };
    desktop_->onReplied = [this](std::uint32_t id, const std::string& text) {
        react(id, [&text](const Delivered& record) {
            return "action:" + record.replyKey + ":" + text;
        });
    };
    desktop_->onClosed = [this](std::uint32_t id, CloseReason reason) {
        if (reason == CloseReason::Dismissed) {
            react(id, [](const Delivered&) { return std::string("action:dismiss"); });
        } else if (reason == CloseReason::Closed) {
            std::erase_if(delivered_,
                          [id](const Delivered& record) { return record.serverId == id; });
        }
    };
}

NotificationService::~NotificationService() = default;

void NotificationService::configure(NotificationResponseSender sendResponse,
                                    EventSender sendEvent) {
    sendResponse_ = std::move(sendResponse);
    sendEvent_ = std::move(sendEvent);
}

bool NotificationService::isRunningFromAppBundle() const {
    const std::string executable = setting_.executablePath ? setting_.executablePath() : "";
    return BundleLayout::forExecutable(executable).bundlePath.ends_with(".app") &&
           executable.find("/Contents/MacOS/") != std::string::npos;
}

void NotificationService::setupNotificationCenter() {
    if (isRunningFromAppBundle()) {
        desktop_->listen();
        restorePending();
    } else {
        debugPrintTo(out_, "NotificationService: Skipping setup (not running from .app bundle)");
    }
}

std::span<const NotificationService::Action> NotificationService::actions() {
    static constexpr Action kActions[] = {
        {"requestPermission", &NotificationService::requestPermission},
        {"push", &NotificationService::handlePush},
        {"schedule", &NotificationService::handleSchedule},
        {"cancel", &NotificationService::handleCancel},
        {"cancelAll", &NotificationService::handleCancelAll},
        {"getScheduled", &NotificationService::handleList<false>},
        {"getDelivered", &NotificationService::handleList<true>},
        {"getScheduledById", &NotificationService::handleById<false>},
        {"getDeliveredById", &NotificationService::handleById<true>},
    };
    return kActions;
}

void NotificationService::handle(const Payload& payload) {
    if (!runAction(*this, actions(), payload.action, payload)) {
        debugPrintTo(out_, "NotificationService: Unknown action: " + payload.action);
    }
}

void NotificationService::handlePush(const Payload& payload) {
    if (payload.notification) push(*payload.notification);
}

void NotificationService::handleSchedule(const Payload& payload) {
    if (payload.notification && payload.trigger) schedule(*payload.notification, *payload.trigger);
}

void NotificationService::handleCancel(const Payload& payload) {
    if (payload.notificationId) cancel(*payload.notificationId);
}

void NotificationService::handleCancelAll(const Payload&) {
    cancelAll();
}

void NotificationService::answer(const std::optional<std::string>& requestId,
                                 NotificationResponse::ResponseData data) {
    if (!requestId || !sendResponse_) return;
    NotificationResponse response;
    response.requestId = requestId;
    response.data = std::move(data);
    sendResponse_(response);
}

void NotificationService::requestPermission(const Payload& payload) {
    // No consent prompt on this desktop: a running server is a granted permission.
    const bool granted = !isRunningFromAppBundle() || probe_.isServerRunning();
    answer(payload.requestId, grantedData(granted));
}

void NotificationService::push(const message::NotificationConfig& notification) {
    if (!isRunningFromAppBundle()) {
        pushViaNotifySend(notification);
        return;
    }
    show(notification, [this, id = notification.id](const std::string& error) {
        debugPrintTo(out_, error.empty()
                               ? "NotificationService: Notification pushed: " + id
                               : "NotificationService: Failed to push notification: " + error);
    });
}

void NotificationService::show(const message::NotificationConfig& notification, Logged logged) {
    const NotificationActions* actions = registeredCategories_.registerCategory(notification);
    deliver(buildNotificationContent(notification, actions),
            record(notification.id, notification.title, notification.body.value_or(""),
                   notification.subtitle.value_or("")),
            std::move(logged));
}

void NotificationService::pushViaNotifySend(const message::NotificationConfig& notification) {
    if (launchNotifySend(fallbackContent(notification))) {
        debugPrintTo(
            out_, "NotificationService: Notification pushed via notify-send: " + notification.id);
    }
}

void NotificationService::schedule(const message::NotificationConfig& notification,
                                   const message::NotificationTrigger& trigger) {
    if (!isRunningFromAppBundle()) {
        debugPrintTo(out_, "NotificationService: Scheduling not available in dev mode");
        return;
    }
    debugPrintTo(out_,
                 "NotificationService: Scheduling notification - trigger type: " + trigger.type);
    if (trigger.interval) {
        debugPrintTo(out_, "NotificationService: Interval: " + shortestDecimal(*trigger.interval) +
                               " seconds");
    }
    registeredCategories_.registerCategory(notification);
    const auto built = buildTrigger(trigger, out_);
    debugPrintTo(out_, "NotificationService: Built trigger: " +
                           (built ? built->description() : std::string("nil")));
    const auto logScheduled = [this, id = notification.id](const std::string& error) {
        debugPrintTo(out_, error.empty()
                               ? "NotificationService: Notification scheduled: " + id
                               : "NotificationService: Failed to schedule notification: " + error);
    };
    if (!built) {
        debugPrintTo(out_,
                     "NotificationService: WARNING - trigger is nil, notification will fire "
                     "immediately!");
        show(notification, logScheduled);
        return;
    }
    if (built->repeats && built->kind == ScheduledTrigger::Kind::Interval &&
        built->interval < kMinimumRepeatInterval) {
        logScheduled("a repeating interval must be at least 60 seconds");
        return;
    }
    // A new request under a pending identifier takes its place.
    std::erase_if(pending_, [&](const PendingNotification& entry) {
        return entry.notification.id == notification.id;
    });
    scheduler_.disarm(notification.id);
    const auto first = built->nextFire(WallClock::now());
    pending_.push_back({notification, *built, first});
    if (first) scheduler_.arm(notification.id, *first);
    savePending();
    logScheduled("");
}

void NotificationService::restorePending() {
    pending_ = pendingFile_.load();
    for (const auto& entry : pending_) {
        if (entry.due) scheduler_.arm(entry.notification.id, *entry.due);
    }
}

void NotificationService::savePending() const {
    pendingFile_.save(pending_);
}

void NotificationService::fireScheduled(const std::string& identifier) {
    const auto entry = std::find_if(pending_.begin(), pending_.end(), [&](const auto& item) {
        return item.notification.id == identifier;
    });
    if (entry == pending_.end()) return;
    const message::NotificationConfig notification = entry->notification;
    // Times missed while the runtime was not running are shown once, here.
    const auto next =
        entry->trigger.repeats ? entry->trigger.nextFire(WallClock::now()) : std::nullopt;
    if (next) {
        entry->due = next;
        scheduler_.arm(identifier, *next);
    } else {
        pending_.erase(entry);
    }
    savePending();
    push(notification);
}

void NotificationService::cancel(const std::string& id) {
    if (!isRunningFromAppBundle()) return;
    std::erase_if(pending_,
                  [&](const PendingNotification& entry) { return entry.notification.id == id; });
    scheduler_.disarm(id);
    savePending();
    std::erase_if(delivered_, [&](const Delivered& record) {
        if (record.identifier != id) return false;
        if (record.serverId) desktop_->close(*record.serverId);
        return true;
    });
    debugPrintTo(out_, "NotificationService: Notification cancelled: " + id);
}

void NotificationService::cancelAll() {
    if (!isRunningFromAppBundle()) return;
    pending_.clear();
    scheduler_.disarmAll();
    savePending();
    for (const auto& record : delivered_) {
        if (record.serverId) desktop_->close(*record.serverId);
    }
    delivered_.clear();
    debugPrintTo(out_, "NotificationService: All notifications cancelled");
}

void NotificationService::answerList(const std::optional<std::string>& requestId, bool delivered) {
    std::vector<PlainMap> list;
    if (isRunningFromAppBundle()) {
        if (delivered) {
            for (const auto& r : delivered_) {
                list.push_back(notificationMap(r.identifier, r.title, r.body, r.subtitle));
            }
        } else {
            for (const auto& p : pending_) list.push_back(pendingMap(p.notification));
        }
    }
    NotificationResponse::ResponseData data;
    data.notifications = std::move(list);
    answer(requestId, std::move(data));
}

void NotificationService::answerById(const std::string& id,
                                     const std::optional<std::string>& requestId, bool delivered) {
    NotificationResponse::ResponseData data;
    if (isRunningFromAppBundle()) {
        if (delivered) {
            for (const auto& r : delivered_) {
                if (r.identifier != id) continue;
                data.notification = notificationMap(r.identifier, r.title, r.body, r.subtitle);
                break;
            }
        } else {
            for (const auto& p : pending_) {
                if (p.notification.id != id) continue;
                data.notification = pendingMap(p.notification);
                break;
            }
        }
    }
    answer(requestId, std::move(data));
}

void NotificationService::sendLegacyNotification(const ZuvMessage::NotifyPayload& payload) {
    if (!isRunningFromAppBundle()) {
        sendLegacyNotificationViaNotifySend(payload);
        return;
    }
    const std::string identifier = payload.identifier.value_or(
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toStdString());
    deliver(
        buildLegacyContent(payload),
        record(identifier, payload.title, payload.body.value_or(""), payload.subtitle.value_or("")),
        [this, title = payload.title](const std::string& error) {
            debugPrintTo(out_, error.empty() ? "Notification sent: " + title
                                             : "Failed to send notification: " + error);
        });
}

void NotificationService::sendLegacyNotificationViaNotifySend(
    const ZuvMessage::NotifyPayload& payload) {
    if (launchNotifySend(fallbackContent(payload))) {
        debugPrintTo(out_, "Notification sent (notify-send): " + payload.title);
    }
}

bool NotificationService::launchNotifySend(const platform::DesktopNotification& content) {
    const bool markup = desktop_->capabilities().contains("body-markup");
    if (startDetached(setting_.notifySend,
                      notifySendArguments(content, setting_.appName, markup))) {
        return true;
    }
    debugPrintTo(out_,
                 "Failed to send notification: " + setting_.notifySend + " could not be started");
    return false;
}

void NotificationService::deliver(platform::DesktopNotification content, Delivered record,
                                  Logged logged) {
    desktop_->listen();
    const auto earlier =
        std::find_if(delivered_.begin(), delivered_.end(),
                     [&](const Delivered& r) { return r.identifier == record.identifier; });
    if (earlier != delivered_.end()) {
        content.replacesId = earlier->serverId.value_or(0);
        delivered_.erase(earlier);
    }
    record.serial = nextSerial_++;
    if (content.reply) record.replyKey = content.reply->key;
    const auto serial = record.serial;
    delivered_.push_back(std::move(record));
    desktop_->notify(content, [this, serial, logged = std::move(logged)](
                                  std::optional<std::uint32_t> id, const std::string& error) {
        const auto entry =
            std::find_if(delivered_.begin(), delivered_.end(),
                         [serial](const Delivered& r) { return r.serial == serial; });
        if (id && entry != delivered_.end()) entry->serverId = id;
        if (!id && entry != delivered_.end()) delivered_.erase(entry);
        logged(id ? "" : (error.empty() ? "the notification server did not answer" : error));
    });
}

void NotificationService::react(std::uint32_t serverId,
                                const std::function<std::string(const Delivered&)>& event) {
    const auto entry =
        std::find_if(delivered_.begin(), delivered_.end(),
                     [serverId](const Delivered& r) { return r.serverId == serverId; });
    if (entry == delivered_.end()) return;
    const std::string identifier = entry->identifier;
    const std::string text = event(*entry);
    // Answered: the desktop no longer lists it.
    delivered_.erase(entry);
    if (sendEvent_) sendEvent_(identifier, text);
}

}  // namespace zuv
