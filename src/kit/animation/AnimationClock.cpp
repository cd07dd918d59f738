#include "kit/animation/AnimationClock.h"

#include <algorithm>
#include <cmath>

namespace zuv::kit {

void AnimationClock::keepRunningUntil(double time) {
    if (!std::isnan(time)) runningUntil_ = std::max(runningUntil_, time);
}

void ManualAnimationClock::advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) now_ += seconds;
}

ElapsedAnimationClock::ElapsedAnimationClock() {
    timer_.start();
}

double ElapsedAnimationClock::now() const {
    return static_cast<double>(timer_.nsecsElapsed()) / 1e9;
}

}  // namespace zuv::kit
