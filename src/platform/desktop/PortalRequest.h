#pragma once

// One asynchronous request to the desktop portal: the method call, then the
// Response signal on the request object the portal made for it. Nothing
// waits: `done` is called once on the main thread, with the results or with
// why there are none (an error reply, a refusal, or no answer in time).

#include <functional>
#include <optional>
#include <string>

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace zuv::platform {

inline const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
inline const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

struct PortalTimeouts {
    // The method's own reply; the portal may be started for it.
    int replyMs = 10000;
    // The Response: a person may be answering the portal's dialog.
    int responseMs = 60000;
};

struct PortalOutcome {
    std::optional<QVariantMap> results;  // set when the portal answered with success
    std::string failure;                 // why not, otherwise
};

using PortalDone = std::function<void(const PortalOutcome& outcome)>;

// Calls `method` of the portal's `interface` with `arguments`, whose last
// one is the options map (a handle token is added to it).
void sendPortalRequest(const QDBusConnection& bus, const QString& interface, const QString& method,
                       QList<QVariant> arguments, const PortalTimeouts& timeouts, PortalDone done);

// A result the portal may give as a string or as an object path.
[[nodiscard]] QString portalPathResult(const QVariantMap& results, const QString& key);

}  // namespace zuv::platform
