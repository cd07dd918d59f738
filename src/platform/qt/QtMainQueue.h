#pragma once

#include <QObject>

#include "platform/dispatch/MainQueue.h"

namespace zuv::platform {

// The main queue on the Qt event loop: every job is a queued call on one
// object living in the main thread, so jobs run in the order they were posted.
// Create it on the main thread after the application object.
class QtMainQueue : public MainQueue {
  public:
    void post(std::function<void()> job) override;

  private:
    QObject context_;
};

}  // namespace zuv::platform
