#include "platform/desktop/PortalRequest.h"

#include <utility>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QTimer>

namespace zuv::platform {
namespace {

const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// The request object's path is known before the call from our bus name and
// the token, so its Response cannot slip past before we listen.
QString expectedRequestPath(const QDBusConnection& bus, const QString& token) {
    QString sender = bus.baseService();
    if (sender.startsWith(QLatin1Char(':'))) sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString nextToken() {
    static int count = 0;
    return QStringLiteral("zuv%1").arg(++count);
}

class PendingRequest final : public QObject {
    Q_OBJECT

  public:
    PendingRequest(QDBusConnection bus, PortalTimeouts timeouts, PortalDone done)
        : bus_(std::move(bus)), timeouts_(timeouts), done_(std::move(done)) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, &PendingRequest::timedOut);
    }

    void start(const QString& interface, const QString& method, QList<QVariant> arguments) {
        const QString token = nextToken();
        QVariantMap options;
        if (!arguments.isEmpty()) options = arguments.takeLast().toMap();
        options.insert(QStringLiteral("handle_token"), token);
        arguments.append(options);
        listenOn(expectedRequestPath(bus_, token));

        QDBusMessage call =
            QDBusMessage::createMethodCall(kPortalService, kPortalPath, interface, method);
        call.setArguments(arguments);
        // Finished later even when the bus is gone: the outcome always comes from the loop.
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, timeouts_.replyMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &PendingRequest::replied);
    }

  private Q_SLOTS:
    void response(uint code, const QVariantMap& results) {
        if (code == 0) {
            finish({results, {}});
        } else if (code == 1) {
            finish({std::nullopt, "the request was cancelled"});
        } else {
            finish({std::nullopt, "the portal refused the request"});
        }
    }

  private:
    void listenOn(const QString& path) {
        if (path == handle_) return;
        stopListening();
        handle_ = path;
        bus_.connect(kPortalService, handle_, kRequestInterface, QStringLiteral("Response"), this,
                     SLOT(response(uint, QVariantMap)));
    }

    void stopListening() {
        if (handle_.isEmpty()) return;
        bus_.disconnect(kPortalService, handle_, kRequestInterface, QStringLiteral("Response"),
                        this, SLOT(response(uint, QVariantMap)));
    }

    void replied(QDBusPendingCallWatcher* watcher) {
        watcher->deleteLater();
        if (finished_) return;
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            finish({std::nullopt, "the portal is not there or did not take the request (" +
                                      reply.error().message().toStdString() + ")"});
            return;
        }
        // Portals older than handle tokens choose the path themselves.
        listenOn(reply.value().path());
        timer_.start(timeouts_.responseMs);
    }

    void timedOut() {
        // Takes down a dialog the portal may still show.
        bus_.asyncCall(QDBusMessage::createMethodCall(kPortalService, handle_, kRequestInterface,
                                                      QStringLiteral("Close")));
        finish({std::nullopt, "the portal gave no answer in time"});
    }

    void finish(PortalOutcome outcome) {
        if (std::exchange(finished_, true)) return;
        timer_.stop();
        stopListening();
        deleteLater();
        std::exchange(done_, nullptr)(outcome);
    }

    QDBusConnection bus_;
    PortalTimeouts timeouts_;
    PortalDone done_;
    QString handle_;
    QTimer timer_;
    bool finished_ = false;
};

}  // namespace

void sendPortalRequest(const QDBusConnection& bus, const QString& interface, const QString& method,
                       QList<QVariant> arguments, const PortalTimeouts& timeouts, PortalDone done) {
    // Owns itself until its outcome is out.
    auto* request = new PendingRequest(bus, timeouts, std::move(done));
    request->start(interface, method, std::move(arguments));
}

QString portalPathResult(const QVariantMap& results, const QString& key) {
    const QVariant value = results.value(key);
    if (value.userType() == qMetaTypeId<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.userType() == QMetaType::QString ? value.toString() : QString();
}

}  // namespace zuv::platform

#include "PortalRequest.moc"
