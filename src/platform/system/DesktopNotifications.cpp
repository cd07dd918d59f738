#include "platform/system/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include "platform/system/DBusCall.h"

namespace zuv::platform {
namespace {

// The caller is the main thread: never wait long for a server that hangs.
constexpr int kCapabilitiesTimeoutMs = 250;

const DBusTarget kServer{QStringLiteral("org.freedesktop.Notifications"),
                         QStringLiteral("/org/freedesktop/Notifications"),
                         QStringLiteral("org.freedesktop.Notifications")};

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

QVariantMap hintsFor(const DesktopNotification& notification, bool inlineReply) {
    QVariantMap hints;
    if (notification.silent) hints.insert(QStringLiteral("suppress-sound"), true);
    if (notification.soundName) {
        hints.insert(QStringLiteral("sound-name"), qt(*notification.soundName));
    }
    if (notification.critical)
        hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    if (inlineReply) {
        hints.insert(QStringLiteral("x-kde-reply-placeholder-text"),
                     qt(notification.reply->placeholder));
        hints.insert(QStringLiteral("x-kde-reply-submit-button-text"),
                     qt(notification.reply->submitTitle));
    }
    return hints;
}

}  // namespace

std::string escapeNotificationMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

DesktopNotifications::DesktopNotifications(QDBusConnection sessionBus, std::string appName)
    : bus_(std::move(sessionBus)), appName_(qt(appName)) {}

std::set<std::string> DesktopNotifications::capabilities() const {
    std::set<std::string> out;
    const auto reply =
        callDBus(bus_, kServer, QStringLiteral("GetCapabilities"), {}, kCapabilitiesTimeoutMs);
    if (!reply || reply->isEmpty()) return out;
    for (const QString& name : reply->first().toStringList()) out.insert(name.toStdString());
    return out;
}

void DesktopNotifications::notify(const DesktopNotification& notification, Done done) {
    if (!bus_.isConnected()) {
        done(std::nullopt, "no session bus");
        return;
    }
    const auto offered = capabilities();
    QStringList actions;
    for (const auto& [key, label] : notification.actions) actions << qt(key) << qt(label);
    const bool inlineReply = notification.reply && offered.contains(kReplyKey);
    if (notification.reply) {
        actions << (inlineReply ? QString::fromLatin1(kReplyKey) : qt(notification.reply->key))
                << qt(notification.reply->label);
    }
    const std::string body = offered.contains("body-markup")
                                 ? escapeNotificationMarkup(notification.body)
                                 : notification.body;
    QDBusMessage call = QDBusMessage::createMethodCall(kServer.service, kServer.path,
                                                       kServer.interface, QStringLiteral("Notify"));
    call << appName_ << uint(notification.replacesId) << QString() << qt(notification.summary)
         << qt(body) << actions << hintsFor(notification, inlineReply) << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [done = std::move(done)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                if (reply.isError()) {
                    done(std::nullopt, reply.error().message().toStdString());
                } else {
                    done(reply.value(), {});
                }
                finished->deleteLater();
            });
}

void DesktopNotifications::close(std::uint32_t id) {
    if (!bus_.isConnected()) return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        kServer.service, kServer.path, kServer.interface, QStringLiteral("CloseNotification"));
    call << uint(id);
    bus_.asyncCall(call);
}

bool DesktopNotifications::listen() {
    if (listening_) return true;
    if (!bus_.isConnected()) return false;
    // Any sender: a server that restarts keeps its well-known name, not its unique one.
    const bool invoked =
        bus_.connect(QString(), kServer.path, kServer.interface, QStringLiteral("ActionInvoked"),
                     this, SLOT(actionInvoked(uint, QString)));
    const bool closed = bus_.connect(QString(), kServer.path, kServer.interface,
                                     QStringLiteral("NotificationClosed"), this,
                                     SLOT(notificationClosed(uint, uint)));
    const bool replied = bus_.connect(QString(), kServer.path, kServer.interface,
                                      QStringLiteral("NotificationReplied"), this,
                                      SLOT(notificationReplied(uint, QString)));
    listening_ = invoked && closed && replied;
    return listening_;
}

void DesktopNotifications::actionInvoked(uint id, const QString& key) {
    if (onActionInvoked) onActionInvoked(id, key.toStdString());
}

void DesktopNotifications::notificationClosed(uint id, uint reason) {
    if (onClosed) onClosed(id, CloseReason(reason));
}

void DesktopNotifications::notificationReplied(uint id, const QString& text) {
    if (onReplied) onReplied(id, text.toStdString());
}

}  // namespace zuv::platform
