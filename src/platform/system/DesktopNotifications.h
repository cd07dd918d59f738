#pragma once

// A client of the desktop's notification server (org.freedesktop.Notifications
// on the session bus): shows and closes notifications and hands the server's
// reaction signals to plain callbacks. Lives on the main thread; replies and
// signals arrive there.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace zuv::platform {

struct DesktopNotification {
    std::string summary;
    // Plain text; escaped here for servers that read markup.
    std::string body;
    // (key, label); the key "default" is what a click on the notification invokes.
    std::vector<std::pair<std::string, std::string>> actions;
    std::optional<std::string> soundName;
    bool silent = false;
    bool critical = false;
    // A reply field for servers that offer inline replies.
    struct Reply {
        std::string key;  // the action's own key where the server has no reply fields
        std::string label;
        std::string placeholder;
        std::string submitTitle;
    };
    std::optional<Reply> reply;
    // The server's id of a notification this one takes the place of; 0 for none.
    std::uint32_t replacesId = 0;
};

// Why the server closed a notification.
enum class CloseReason : std::uint32_t { Expired = 1, Dismissed = 2, Closed = 3, Undefined = 4 };

class DesktopNotifications : public QObject {
    Q_OBJECT

  public:
    // The key that stands for an inline reply among a notification's actions.
    static constexpr const char* kReplyKey = "inline-reply";

    DesktopNotifications(QDBusConnection sessionBus, std::string appName);

    // What the server offers ("body-markup", "inline-reply", …); empty
    // without a server. Asks with a short timeout.
    [[nodiscard]] std::set<std::string> capabilities() const;

    // Returns at once; `done` gets the server's id, or nothing and the error.
    using Done = std::function<void(std::optional<std::uint32_t> id, const std::string& error)>;
    void notify(const DesktopNotification& notification, Done done);
    void close(std::uint32_t id);

    // Subscribes to the server's signals; false without a bus.
    bool listen();

    std::function<void(std::uint32_t id, const std::string& key)> onActionInvoked;
    std::function<void(std::uint32_t id, CloseReason reason)> onClosed;
    std::function<void(std::uint32_t id, const std::string& text)> onReplied;

  private Q_SLOTS:
    void actionInvoked(uint id, const QString& key);
    void notificationClosed(uint id, uint reason);
    void notificationReplied(uint id, const QString& text);

  private:
    QDBusConnection bus_;
    QString appName_;
    bool listening_ = false;
};

// &, < and > as entities: what a markup-reading server shows literally.
std::string escapeNotificationMarkup(const std::string& text);

}  // namespace zuv::platform
