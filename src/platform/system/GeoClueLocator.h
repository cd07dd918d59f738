#pragma once

// The user's position from GeoClue2, the desktop's location service on the
// system bus. Nothing is asked of the service until a position is wanted;
// whether one could answer at all is read from the bus daemon. Every call is
// asynchronous: the thread the locator lives on never waits for the bus, and
// answers come back on it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QTimer>

namespace zuv::platform {

struct GeoFix {
    double latitude = 0;
    double longitude = 0;
};

struct GeoClueTimeouts {
    int replyMs = 10000;  // each call; the service may be started for it
    int fixMs = 30000;    // from Start to the first position
};

class GeoClueLocator final : public QObject {
    Q_OBJECT

  public:
    enum class State { Unknown, Available, Unavailable };

    GeoClueLocator(QDBusConnection systemBus, QString desktopId, GeoClueTimeouts timeouts = {});
    ~GeoClueLocator() override;

    [[nodiscard]] State state() const { return state_; }
    // Asks the bus daemon whether the service runs or can be started, unless
    // it is known to be there.
    void probe();
    // One position for `done`, unless the token is dropped first. When the
    // service cannot answer, the state turns Unavailable instead (one line
    // says why) and `done` is never called.
    [[nodiscard]] std::shared_ptr<void> locate(std::function<void(GeoFix)> done);
    // Called whenever the state changes, until the token is dropped.
    [[nodiscard]] std::shared_ptr<void> onChange(std::function<void()> callback);

  private Q_SLOTS:
    void locationUpdated(const QDBusObjectPath& previous, const QDBusObjectPath& current);

  private:
    using Replied = std::function<void(const QDBusMessage& reply)>;
    // A method of the service, or of the bus daemon.
    void call(const QString& path, const QString& interface, const QString& method,
              const QList<QVariant>& arguments, Replied replied);
    void askBus(const QString& method, const QList<QVariant>& arguments, Replied replied);
    void send(const QDBusMessage& message, Replied replied);
    void setClientProperty(const QString& name, const QVariant& value, Replied replied);
    // The steps of a session; each runs only while the session lasts.
    Replied step(const char* failure, void (GeoClueLocator::*next)(const QDBusMessage& reply));
    void startSession();
    void clientGiven(const QDBusMessage& reply);
    void identified(const QDBusMessage& reply);
    void accuracySet(const QDBusMessage& reply);
    void started(const QDBusMessage& reply);
    void listen(bool on);
    void deliver(GeoFix fix);
    void fail(const std::string& why);
    void setState(State state);

    QDBusConnection bus_;
    QString desktopId_;
    GeoClueTimeouts timeouts_;
    State state_ = State::Unknown;
    bool probing_ = false;
    bool locating_ = false;
    QString client_;
    std::string toldWhy_;
    QTimer fixTimer_;
    std::vector<std::weak_ptr<std::function<void(GeoFix)>>> waiting_;
    std::vector<std::weak_ptr<std::function<void()>>> listeners_;
};

}  // namespace zuv::platform
