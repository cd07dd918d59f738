#include "platform/system/SleepInhibitor.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDBusUnixFileDescriptor>

#include "platform/system/DBusCall.h"

namespace zuv::platform {
namespace {

// logind may ask polkit first; still bounded, as the caller is the main thread.
constexpr int kTimeoutMs = 3000;

const DBusTarget kLogind{QStringLiteral("org.freedesktop.login1"),
                         QStringLiteral("/org/freedesktop/login1"),
                         QStringLiteral("org.freedesktop.login1.Manager")};

// logind has no display-only lock: both idle kinds hold off the idle action,
// and a full system lock holds off every suspend as well.
QString inhibitWhat(SleepAssertionType type) {
    switch (type) {
        case SleepAssertionType::PreventUserIdleDisplaySleep:
        case SleepAssertionType::PreventUserIdleSystemSleep:
            return QStringLiteral("idle");
        case SleepAssertionType::PreventSystemSleep:
            return QStringLiteral("sleep:idle");
    }
    return QStringLiteral("idle");
}

}  // namespace

SleepInhibitor::SleepInhibitor(QDBusConnection systemBus, QString who)
    : bus_(std::move(systemBus)), who_(std::move(who)) {}

SleepInhibitor::~SleepInhibitor() {
    for (const auto& [id, fd] : heldLocks_) ::close(fd);
}

std::optional<std::uint32_t> SleepInhibitor::acquire(SleepAssertionType type,
                                                     const std::string& reason) {
    const auto reply =
        callDBus(bus_, kLogind, QStringLiteral("Inhibit"),
                 {inhibitWhat(type), who_, QString::fromStdString(reason), QStringLiteral("block")},
                 kTimeoutMs);
    if (!reply || reply->isEmpty()) return std::nullopt;
    const auto lock = reply->first().value<QDBusUnixFileDescriptor>();
    if (!lock.isValid()) return std::nullopt;
    // The reply owns its descriptor and closes it when it goes; keep our own.
    const int fd = ::fcntl(lock.fileDescriptor(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    const std::uint32_t id = nextId();
    heldLocks_.emplace(id, fd);
    return id;
}

bool SleepInhibitor::release(std::uint32_t id) {
    const auto held = heldLocks_.find(id);
    if (held == heldLocks_.end()) return false;
    ::close(held->second);
    heldLocks_.erase(held);
    return true;
}

std::uint32_t SleepInhibitor::nextId() {
    do {
        ++lastId_;
    } while (lastId_ == 0 || heldLocks_.contains(lastId_));
    return lastId_;
}

}  // namespace zuv::platform
