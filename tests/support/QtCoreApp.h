#pragma once

// QtDBus wants an application object. Call this inside a test, never at
// static start-up, so an environment that makes a full QApplication wins.

#include <QCoreApplication>

namespace zuv::testing {

inline void ensureQtApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "zuv-tests";
    static char* argv[] = {name, nullptr};
    // Kept until the process ends: the bus threads outlive every test.
    new QCoreApplication(argc, argv);
}

}  // namespace zuv::testing
