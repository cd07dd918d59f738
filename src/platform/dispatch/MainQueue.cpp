#include "platform/dispatch/MainQueue.h"

#include <atomic>
#include <cstdio>
#include <exception>

namespace zuv::platform {
namespace {

std::atomic<MainQueue*> installed{nullptr};

}  // namespace

MainQueue& MainQueue::shared() {
    MainQueue* queue = installed.load();
    if (queue == nullptr) {
        std::fputs("MainQueue::shared() used before a main queue was installed\n", stderr);
        std::terminate();
    }
    return *queue;
}

void MainQueue::install(MainQueue* queue) {
    installed.store(queue);
}

}  // namespace zuv::platform
