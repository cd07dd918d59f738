#include "app/services/NotificationFallback.h"

#include <QProcess>
#include <QStringList>

#include "app/services/NotificationContent.h"

namespace zuv {

platform::DesktopNotification fallbackContent(const message::NotificationConfig& notification) {
    platform::DesktopNotification content;
    content.summary = notification.title;
    content.body = joinedBody(notification.subtitle, notification.body);
    const auto& sound = notification.sound;
    if (sound && sound->custom.value_or(false)) {
        content.soundName = sound->name;
    } else if (sound && sound->name == "default") {
        content.soundName = kDefaultSoundName;
    } else {
        content.silent = true;
    }
    return content;
}

platform::DesktopNotification fallbackContent(const message::NotifyPayload& payload) {
    platform::DesktopNotification content = buildLegacyContent(payload);
    content.actions.clear();
    return content;
}

std::vector<std::string> notifySendArguments(const platform::DesktopNotification& content,
                                             const std::string& appName, bool markup) {
    std::vector<std::string> arguments{"--app-name=" + appName};
    if (content.soundName) {
        arguments.push_back("--hint=string:sound-name:" + *content.soundName);
    } else if (content.silent) {
        arguments.push_back("--hint=boolean:suppress-sound:true");
    }
    arguments.push_back("--");
    arguments.push_back(content.summary);
    arguments.push_back(markup ? platform::escapeNotificationMarkup(content.body) : content.body);
    return arguments;
}

bool startDetached(const std::string& program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const auto& argument : arguments) list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list);
}

}  // namespace zuv
