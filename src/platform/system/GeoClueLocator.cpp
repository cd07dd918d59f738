#include "platform/system/GeoClueLocator.h"

#include <cmath>
#include <utility>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QVariantMap>

#include "utils/DebugPrint.h"

namespace zuv::platform {
namespace {

const QString kService = QStringLiteral("org.freedesktop.GeoClue2");
const QString kManagerPath = QStringLiteral("/org/freedesktop/GeoClue2/Manager");
const QString kManager = QStringLiteral("org.freedesktop.GeoClue2.Manager");
const QString kClient = QStringLiteral("org.freedesktop.GeoClue2.Client");
const QString kLocation = QStringLiteral("org.freedesktop.GeoClue2.Location");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kBusDaemon = QStringLiteral("org.freedesktop.DBus");
const QString kBusDaemonPath = QStringLiteral("/org/freedesktop/DBus");
const char* const kUpdatedSlot = SLOT(locationUpdated(QDBusObjectPath, QDBusObjectPath));

// GeoClue's finest accuracy level (country 1, city 4, street 6, exact 8):
// centring a map on the user wants the best the machine can tell.
constexpr uint kExactAccuracy = 8;

bool failed(const QDBusMessage& reply) {
    return reply.type() != QDBusMessage::ReplyMessage;
}

std::string errorOf(const QDBusMessage& reply) {
    return (reply.errorName() + QStringLiteral(": ") + reply.errorMessage()).toStdString();
}

QVariant firstArgument(const QDBusMessage& reply) {
    return failed(reply) || reply.arguments().isEmpty() ? QVariant() : reply.arguments().first();
}

template <class Callback, class... Args>
void notifyAll(std::vector<std::weak_ptr<Callback>>& callbacks, Args&&... args) {
    std::erase_if(callbacks, [](const auto& held) { return held.expired(); });
    for (const auto& held : std::vector(callbacks)) {
        if (const auto callback = held.lock()) (*callback)(args...);
    }
}

}  // namespace

GeoClueLocator::GeoClueLocator(QDBusConnection systemBus, QString desktopId,
                               GeoClueTimeouts timeouts)
    : bus_(std::move(systemBus)), desktopId_(std::move(desktopId)), timeouts_(timeouts) {
    fixTimer_.setSingleShot(true);
    connect(&fixTimer_, &QTimer::timeout, this,
            [this] { fail("no position came from the location service in time"); });
}

GeoClueLocator::~GeoClueLocator() {
    listen(false);
}

void GeoClueLocator::probe() {
    if (state_ == State::Available || std::exchange(probing_, true)) return;
    askBus(QStringLiteral("NameHasOwner"), {kService}, [this](const QDBusMessage& running) {
        if (firstArgument(running).toBool()) {
            probing_ = false;
            setState(State::Available);
            return;
        }
        // Not running: the bus may start it when asked.
        askBus(QStringLiteral("ListActivatableNames"), {}, [this](const QDBusMessage& startable) {
            probing_ = false;
            if (firstArgument(startable).toStringList().contains(kService)) {
                setState(State::Available);
            } else if (!locating_) {
                fail(bus_.isConnected()
                         ? "no location service (" + kService.toStdString() + ") on the system bus"
                         : "no system bus");
            }
        });
    });
}

std::shared_ptr<void> GeoClueLocator::locate(std::function<void(GeoFix)> done) {
    auto held = std::make_shared<std::function<void(GeoFix)>>(std::move(done));
    if (state_ == State::Unavailable) return held;
    waiting_.push_back(held);
    if (!std::exchange(locating_, true)) startSession();
    return held;
}

std::shared_ptr<void> GeoClueLocator::onChange(std::function<void()> callback) {
    auto held = std::make_shared<std::function<void()>>(std::move(callback));
    listeners_.push_back(held);
    return held;
}

void GeoClueLocator::call(const QString& path, const QString& interface, const QString& method,
                          const QList<QVariant>& arguments, Replied replied) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    send(message, std::move(replied));
}

void GeoClueLocator::askBus(const QString& method, const QList<QVariant>& arguments,
                            Replied replied) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(kBusDaemon, kBusDaemonPath, kBusDaemon, method);
    message.setArguments(arguments);
    send(message, std::move(replied));
}

void GeoClueLocator::send(const QDBusMessage& message, Replied replied) {
    // A call on a bus that is gone finishes at once with an error, still through the loop.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(message, timeouts_.replyMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [replied = std::move(replied)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (replied) replied(finished->reply());
            });
}

void GeoClueLocator::setClientProperty(const QString& name, const QVariant& value,
                                       Replied replied) {
    call(client_, kProperties, QStringLiteral("Set"),
         {kClient, name, QVariant::fromValue(QDBusVariant(value))}, std::move(replied));
}

// A session is GetClient, the client's application id and accuracy, then
// Start, each after the reply to the one before; the position comes as
// LocationUpdated. A step that fails ends the session.
GeoClueLocator::Replied GeoClueLocator::step(const char* failure,
                                             void (GeoClueLocator::*next)(const QDBusMessage&)) {
    return [this, failure, next](const QDBusMessage& reply) {
        if (!locating_) return;
        if (failed(reply)) {
            return fail("the location service " + std::string(failure) + " (" + errorOf(reply) +
                        ")");
        }
        (this->*next)(reply);
    };
}

void GeoClueLocator::startSession() {
    call(kManagerPath, kManager, QStringLiteral("GetClient"), {},
         step("gave no client", &GeoClueLocator::clientGiven));
}

void GeoClueLocator::clientGiven(const QDBusMessage& reply) {
    client_ = firstArgument(reply).value<QDBusObjectPath>().path();
    setClientProperty(QStringLiteral("DesktopId"), desktopId_,
                      step("took no application id", &GeoClueLocator::identified));
}

void GeoClueLocator::identified(const QDBusMessage&) {
    setClientProperty(QStringLiteral("RequestedAccuracyLevel"), kExactAccuracy,
                      step("took no accuracy", &GeoClueLocator::accuracySet));
}

void GeoClueLocator::accuracySet(const QDBusMessage&) {
    listen(true);
    call(client_, kClient, QStringLiteral("Start"), {},
         step("would not start", &GeoClueLocator::started));
}

void GeoClueLocator::started(const QDBusMessage&) {
    fixTimer_.start(timeouts_.fixMs);
}

void GeoClueLocator::locationUpdated(const QDBusObjectPath& previous,
                                     const QDBusObjectPath& current) {
    (void)previous;
    if (!locating_) return;
    call(current.path(), kProperties, QStringLiteral("GetAll"), {kLocation},
         [this](const QDBusMessage& reply) {
             if (!locating_) return;
             const auto properties = qdbus_cast<QVariantMap>(firstArgument(reply));
             bool hasLatitude = false, hasLongitude = false;
             const GeoFix fix{
                 properties.value(QStringLiteral("Latitude")).toDouble(&hasLatitude),
                 properties.value(QStringLiteral("Longitude")).toDouble(&hasLongitude)};
             if (!hasLatitude || !hasLongitude || !std::isfinite(fix.latitude) ||
                 !std::isfinite(fix.longitude)) {
                 return fail("the location service gave no coordinates");
             }
             deliver(fix);
         });
}

void GeoClueLocator::listen(bool on) {
    if (client_.isEmpty()) return;
    if (on) {
        bus_.connect(kService, client_, kClient, QStringLiteral("LocationUpdated"), this,
                     kUpdatedSlot);
    } else {
        bus_.disconnect(kService, client_, kClient, QStringLiteral("LocationUpdated"), this,
                        kUpdatedSlot);
    }
}

// One position per ask: the client stops until the next one.
void GeoClueLocator::deliver(GeoFix fix) {
    locating_ = false;
    fixTimer_.stop();
    listen(false);
    call(client_, kClient, QStringLiteral("Stop"), {}, nullptr);
    setState(State::Available);
    // Taken first: a receiver may ask again at once.
    auto waiting = std::exchange(waiting_, {});
    notifyAll(waiting, fix);
}

void GeoClueLocator::fail(const std::string& why) {
    const bool started = std::exchange(locating_, false);
    fixTimer_.stop();
    listen(false);
    if (started && !client_.isEmpty()) call(client_, kClient, QStringLiteral("Stop"), {}, nullptr);
    waiting_.clear();
    // Each map asks again when it appears; the same reason is told once.
    if (std::exchange(toldWhy_, why) != why) plainPrint("User location is unavailable: " + why);
    setState(State::Unavailable);
}

void GeoClueLocator::setState(State state) {
    if (std::exchange(state_, state) != state) notifyAll(listeners_);
}

}  // namespace zuv::platform
