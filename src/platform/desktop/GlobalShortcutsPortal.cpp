#include "platform/desktop/GlobalShortcutsPortal.h"

#include <set>
#include <utility>

#include "platform/desktop/ShortcutTriggers.h"
#include "utils/DebugPrint.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QObject>
#include <QPointer>

namespace zuv::platform {

// One entry of BindShortcuts' a(sa{sv}).
struct PortalShortcut {
    QString id;
    QVariantMap options;
};

}  // namespace zuv::platform

Q_DECLARE_METATYPE(zuv::platform::PortalShortcut)

namespace zuv::platform {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.options;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.options;
    argument.endStructure();
    return argument;
}

namespace {

const QString kInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");

void registerShortcutTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<PortalShortcut>();
        qDBusRegisterMetaType<QList<PortalShortcut>>();
        return true;
    }();
    (void)registered;
}

void closeSession(const QDBusConnection& bus, const QString& session) {
    bus.asyncCall(QDBusMessage::createMethodCall(kPortalService, session,
                                                 QStringLiteral("org.freedesktop.portal.Session"),
                                                 QStringLiteral("Close")));
}

QString nextSessionToken() {
    static int count = 0;
    return QStringLiteral("zuv_shortcuts%1").arg(++count);
}

// A portal session from its creation to its close with the monitor.
class ShortcutSession final : public QObject, public KeyMonitor {
    Q_OBJECT

  public:
    ShortcutSession(QDBusConnection bus, PortalTimeouts timeouts, QList<PortalShortcut> shortcuts,
                    GlobalShortcuts::Handler handler, std::function<void()> onUnavailable)
        : bus_(std::move(bus)),
          timeouts_(timeouts),
          shortcuts_(std::move(shortcuts)),
          handler_(std::move(handler)),
          onUnavailable_(std::move(onUnavailable)) {}

    ~ShortcutSession() override { close(); }

    void start() {
        QPointer<ShortcutSession> self(this);
        const QVariantMap options{{QStringLiteral("session_handle_token"), nextSessionToken()}};
        sendPortalRequest(bus_, kInterface, QStringLiteral("CreateSession"), {options}, timeouts_,
                          [self, bus = bus_](const PortalOutcome& outcome) {
                              const QString session =
                                  outcome.results
                                      ? portalPathResult(*outcome.results,
                                                         QStringLiteral("session_handle"))
                                      : QString();
                              // The monitor went while the session was being made.
                              if (!self) {
                                  if (!session.isEmpty()) closeSession(bus, session);
                                  return;
                              }
                              if (session.isEmpty()) {
                                  self->fail();
                              } else {
                                  self->bindIn(session);
                              }
                          });
    }

  private Q_SLOTS:
    void activated(const QDBusObjectPath& session, const QString& id, qulonglong /*timestamp*/,
                   const QVariantMap& /*options*/) {
        if (session.path() != session_) return;
        for (const PortalShortcut& shortcut : shortcuts_) {
            if (shortcut.id == id) handler_(id.toStdString());
        }
    }

  private:
    void bindIn(const QString& session) {
        session_ = session;
        bus_.connect(kPortalService, kPortalPath, kInterface, QStringLiteral("Activated"), this,
                     SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        QPointer<ShortcutSession> self(this);
        sendPortalRequest(bus_, kInterface, QStringLiteral("BindShortcuts"),
                          {QVariant::fromValue(QDBusObjectPath(session)),
                           QVariant::fromValue(shortcuts_), QString(), QVariantMap()},
                          timeouts_, [self](const PortalOutcome& outcome) {
                              if (self && !outcome.results) self->fail();
                          });
    }

    void fail() {
        close();
        onUnavailable_();
    }

    void close() {
        if (session_.isEmpty()) return;
        bus_.disconnect(kPortalService, kPortalPath, kInterface, QStringLiteral("Activated"), this,
                        SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
        closeSession(bus_, std::exchange(session_, QString()));
    }

    QDBusConnection bus_;
    PortalTimeouts timeouts_;
    QList<PortalShortcut> shortcuts_;
    GlobalShortcuts::Handler handler_;
    std::function<void()> onUnavailable_;
    QString session_;
};

}  // namespace

GlobalShortcutsPortal::GlobalShortcutsPortal(QDBusConnection sessionBus, std::ostream& out,
                                             PortalTimeouts timeouts)
    : bus_(std::move(sessionBus)),
      timeouts_(timeouts),
      tellUnavailable_([&out, told = std::make_shared<bool>(false)] {
          if (std::exchange(*told, true)) return;
          plainPrintTo(out,
                       "Global hotkeys are unavailable: this Wayland session lets no program "
                       "watch keys pressed in other programs; hotkeys work in our own windows");
      }) {
    registerShortcutTypes();
}

std::unique_ptr<KeyMonitor> GlobalShortcutsPortal::bind(
    const std::vector<std::string>& combinations, Handler handler) {
    QList<PortalShortcut> shortcuts;
    std::set<std::string> seen;
    for (const std::string& combination : combinations) {
        const auto trigger = shortcutTriggerOf(combination);
        if (!trigger || !seen.insert(combination).second) continue;
        const QString id = QString::fromStdString(combination);
        shortcuts.push_back(
            {id,
             {{QStringLiteral("description"), id},
              {QStringLiteral("preferred_trigger"), QString::fromStdString(*trigger)}}});
    }
    if (shortcuts.isEmpty()) return nullptr;
    if (!bus_.isConnected()) {
        tellUnavailable_();
        return nullptr;
    }
    auto session = std::make_unique<ShortcutSession>(bus_, timeouts_, std::move(shortcuts),
                                                     std::move(handler), tellUnavailable_);
    session->start();
    return session;
}

}  // namespace zuv::platform

#include "GlobalShortcutsPortal.moc"
