#include "app/services/NotificationContent.h"

namespace zuv {

const NotificationActions* NotificationCategories::registerCategory(
    const message::NotificationConfig& notification) {
    if (!notification.actions || notification.actions->empty()) return nullptr;
    const auto [entry, added] =
        registered_.try_emplace(identifierFor(notification.id), *notification.actions);
    return &entry->second;
}

std::string joinedBody(const std::optional<std::string>& subtitle,
                       const std::optional<std::string>& body) {
    if (subtitle && body) return *subtitle + "\n" + *body;
    return subtitle ? *subtitle : body.value_or("");
}

platform::DesktopNotification buildNotificationContent(
    const message::NotificationConfig& notification, const NotificationActions* actions) {
    platform::DesktopNotification content;
    content.summary = notification.title;
    content.body = joinedBody(notification.subtitle, notification.body);
    if (const auto& sound = notification.sound) {
        if (sound->name == "defaultCritical") {
            content.critical = true;
            content.soundName = kDefaultSoundName;
        } else {
            content.soundName = sound->custom.value_or(false) ? sound->name : kDefaultSoundName;
        }
    } else {
        content.silent = true;
    }
    // A click on the notification itself.
    content.actions.emplace_back("default", "");
    if (!actions) return content;
    for (const auto& action : *actions) {
        // Servers take one reply field per notification: the first text action gets it.
        if (action.textInput && !content.reply) {
            content.reply = platform::DesktopNotification::Reply{
                action.id, action.title, action.textInput->placeholder.value_or(""),
                action.textInput->buttonTitle.value_or("Send")};
        } else {
            content.actions.emplace_back(action.id, action.title);
        }
    }
    return content;
}

platform::DesktopNotification buildLegacyContent(const message::NotifyPayload& payload) {
    platform::DesktopNotification content;
    content.summary = payload.title;
    content.body = joinedBody(payload.subtitle, payload.body);
    if (payload.sound.value_or(true)) {
        content.soundName = kDefaultSoundName;
    } else {
        content.silent = true;
    }
    content.actions.emplace_back("default", "");
    return content;
}

}  // namespace zuv
