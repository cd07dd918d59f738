#pragma once

// System roots for service tests: temporary trees and, unless a test gives
// one, no bus at all.

#include <QDBusConnection>

#include "platform/system/SystemRoots.h"
#include "support/QtCoreApp.h"
#include "support/ScratchDir.h"

namespace zuv::testing {

inline QDBusConnection noBus() {
    ensureQtApplication();
    return QDBusConnection(QStringLiteral("zuv-no-bus"));
}

struct FakeMachine {
    ScratchDir sysfs;
    ScratchDir proc;
    ScratchDir dev;

    [[nodiscard]] platform::SystemRoots roots(QDBusConnection bus = noBus()) const {
        return {sysfs.path(), proc.path(), dev.path(), bus, bus};
    }
};

}  // namespace zuv::testing
