#pragma once

// The main of a benchmark program that paints: an application object
// (offscreen unless the environment picks a platform), the registered
// benchmarks, then the program's RATIO lines.

#include <functional>

#include "RatioReporter.h"

#include <QApplication>

inline int runQtBenchmarks(int argc, char** argv,
                           const std::function<void(const RatioReporter&)>& printRatios) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
