#include "platform/system/SystemRoots.h"

namespace zuv::platform {

SystemRoots SystemRoots::ofThisMachine() {
    return {"/sys", "/proc", "/dev", QDBusConnection::systemBus(), QDBusConnection::sessionBus()};
}

}  // namespace zuv::platform
