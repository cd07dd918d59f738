#include "platform/desktop/tray/ClickTiming.h"

#include <chrono>

namespace zuv::platform {

bool ClickTiming::acceptActivation(std::int64_t now) {
    if (within(activatedAt_, now, doubleClickMs_)) return false;
    activatedAt_ = now;
    return true;
}

bool ClickTiming::mayOpen(std::int64_t now) const {
    return !within(dismissedAt_, now, kReopenBlockMs);
}

bool ClickTiming::ignoresFocusLoss(std::int64_t now) const {
    return within(openedAt_, now, kFocusGraceMs);
}

std::int64_t monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace zuv::platform
