#include "app/IdleMemoryReturn.h"

#include <cstddef>
#include <mutex>

#if ZUV_FAST_ALLOCATOR
#include <mimalloc.h>
#endif

#include <QAbstractEventDispatcher>
#include <QTimer>

namespace zuv {
namespace {

// Freed pages wait this long before they go back; an update's frees and the
// next update's allocations then meet the same pages.
constexpr long kReturnDelayMs = 2000;
// Quiet time after which whatever is free goes back at once.
constexpr int kIdleMs = 3000;
// Committed growth that counts as work worth a return once idle.
constexpr std::size_t kWorthReturning = std::size_t(1) << 20;
// Large enough to be placed in a segment's free span rather than a small page.
constexpr std::size_t kProbeBytes = std::size_t(1) << 20;

std::size_t committedBytes() {
#if ZUV_FAST_ALLOCATOR
    std::size_t current = 0;
    mi_process_info(nullptr, nullptr, nullptr, nullptr, nullptr, &current, nullptr, nullptr);
    return current;
#else
    return 0;
#endif
}

}  // namespace

void returnFreeMemory() {
#if ZUV_FAST_ALLOCATOR
    // A forced collection only marks pages for return after the delay, and
    // marked pages go back at their segment's next allocation: without the
    // delay they go now, and the probe's allocation takes the ones marked
    // earlier. One thread at a time, as the delay is the process's.
    static std::mutex returning;
    const std::lock_guard lock(returning);
    mi_option_set(mi_option_decommit_delay, 0);
    mi_collect(true);
    mi_free(mi_malloc(kProbeBytes));
    mi_option_set(mi_option_decommit_delay, kReturnDelayMs);
#endif
}

struct IdleMemoryReturn::Watch {
    QTimer idle;
    std::size_t committedAfterReturn = 0;
};

IdleMemoryReturn::IdleMemoryReturn() : watch_(std::make_unique<Watch>()) {
#if ZUV_FAST_ALLOCATOR
    mi_option_set(mi_option_decommit_delay, kReturnDelayMs);
    mi_option_set(mi_option_segment_decommit_delay, kReturnDelayMs);
#endif
    Watch& watch = *watch_;
    watch.idle.setSingleShot(true);
    watch.idle.setInterval(kIdleMs);
    QObject::connect(&watch.idle, &QTimer::timeout, [&watch] {
        returnFreeMemory();
        watch.committedAfterReturn = committedBytes();
    });
    // Each time the loop goes to sleep: armed only after real growth, so the
    // timer's own wake-up never arms it again.
    auto* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher == nullptr) return;
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &watch.idle, [&watch] {
        if (watch.idle.isActive()) {
            watch.idle.start();  // still busy: wait for quiet from now
        } else if (committedBytes() > watch.committedAfterReturn + kWorthReturning) {
            watch.idle.start();
        }
    });
}

IdleMemoryReturn::~IdleMemoryReturn() = default;

}  // namespace zuv
