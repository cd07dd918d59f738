#pragma once

// Widget tests need a QApplication; this makes one (offscreen unless the
// environment picks another platform) when no application object exists
// yet. False when a plain QCoreApplication got there first.

#include <gtest/gtest.h>

#include <QApplication>

namespace zuv::testing {

inline bool ensureWidgetsApplication() {
    if (QCoreApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zuv-tests";
        static char* argv[] = {name, nullptr};
        // No shared GL contexts, as the runtime: web view tests load the engine without them.
        // Kept until the process ends, like the core application of other tests.
        new QApplication(argc, argv);
    }
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Registered once per test program (in one file of it), so the application
// object exists before any test and lives as long as the program.
class WidgetsEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { ensureWidgetsApplication(); }
};

}  // namespace zuv::testing
