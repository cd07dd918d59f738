#include "platform/desktop/Appearance.h"

#include "platform/system/DBusCall.h"

#include <QDBusVariant>
#include <QProcess>

namespace zuv::platform {
namespace {

constexpr int kTimeoutMs = 3000;
const QString kSchema = QStringLiteral("org.gnome.desktop.interface");
const QString kKey = QStringLiteral("color-scheme");

ColorScheme schemeNamed(const std::string& name) {
    return {name == "prefer-dark", name};
}

// The portal's numbers: 1 prefers dark, 2 prefers light, 0 says nothing.
ColorScheme schemeNumbered(uint value) {
    if (value == 1) return schemeNamed("prefer-dark");
    if (value == 2) return schemeNamed("prefer-light");
    return schemeNamed("default");
}

// Read wraps the value in one more variant than ReadOne.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    return value;
}

struct RunResult {
    bool started = false;
    int exitCode = -1;
    QString out;
    QString err;
};

RunResult runGSettings(const QProcessEnvironment& environment, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("gsettings"), arguments);
    RunResult result;
    // Waits on the child alone; no event loop of ours runs meanwhile.
    if (!process.waitForStarted(kTimeoutMs)) return result;
    result.started = true;
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished(kTimeoutMs);
        result.err = QStringLiteral("gsettings did not finish");
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

}  // namespace

Appearance::Appearance(QDBusConnection sessionBus, QProcessEnvironment gsettingsEnvironment)
    : bus_(std::move(sessionBus)), environment_(std::move(gsettingsEnvironment)) {}

std::optional<ColorScheme> Appearance::fromPortal() const {
    const DBusTarget settings{QStringLiteral("org.freedesktop.portal.Desktop"),
                              QStringLiteral("/org/freedesktop/portal/desktop"),
                              QStringLiteral("org.freedesktop.portal.Settings")};
    const QList<QVariant> key{QStringLiteral("org.freedesktop.appearance"), kKey};
    auto reply = callDBus(bus_, settings, QStringLiteral("ReadOne"), key, kTimeoutMs);
    if (!reply) reply = callDBus(bus_, settings, QStringLiteral("Read"), key, kTimeoutMs);
    if (!reply || reply->isEmpty()) return std::nullopt;
    const QVariant value = unwrap(reply->first());
    if (value.userType() != QMetaType::UInt) return std::nullopt;
    return schemeNumbered(value.toUInt());
}

std::optional<ColorScheme> Appearance::fromGSettings() const {
    const auto result = runGSettings(environment_, {QStringLiteral("get"), kSchema, kKey});
    if (!result.started || result.exitCode != 0) return std::nullopt;
    // gsettings prints the value quoted: 'prefer-dark'.
    QString name = result.out;
    if (name.size() >= 2 && name.startsWith(QLatin1Char('\'')) &&
        name.endsWith(QLatin1Char('\''))) {
        name = name.mid(1, name.size() - 2);
    }
    return schemeNamed(name.toStdString());
}

ColorScheme Appearance::colorScheme() const {
    if (auto scheme = fromPortal()) return *scheme;
    if (auto scheme = fromGSettings()) return *scheme;
    return schemeNamed("default");
}

SchemeChange Appearance::setDark(bool dark) const {
    const QString value = dark ? QStringLiteral("prefer-dark") : QStringLiteral("default");
    const auto result = runGSettings(environment_, {QStringLiteral("set"), kSchema, kKey, value});
    SchemeChange change;
    if (!result.started) return change;
    change.success = result.exitCode == 0;
    if (!change.success && !result.err.isEmpty()) change.errorMessage = result.err.toStdString();
    return change;
}

}  // namespace zuv::platform
