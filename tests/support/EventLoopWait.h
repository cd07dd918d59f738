#pragma once

// Waits for something the Qt event loop brings about, running the loop
// meanwhile (main thread only).
//
//   ASSERT_TRUE(waitUntil([&] { return player.framesShown() > 3; }));

#include <chrono>
#include <functional>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace zuv::testing {

inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout.count()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

// Runs the loop for `span`, for checks that something does not happen.
inline void runLoopFor(std::chrono::milliseconds span) {
    waitUntil([] { return false; }, span);
}

}  // namespace zuv::testing
