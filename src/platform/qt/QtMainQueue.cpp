#include "platform/qt/QtMainQueue.h"

namespace zuv::platform {

void QtMainQueue::post(std::function<void()> job) {
    QMetaObject::invokeMethod(&context_, std::move(job), Qt::QueuedConnection);
}

}  // namespace zuv::platform
