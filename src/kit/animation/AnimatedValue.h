#pragma once

// A value shown on screen that moves to each new target under an animation,
// or jumps when set without one. A new target mid-flight starts from what is
// shown at that moment.

#include <QPointF>
#include <QRectF>
#include <optional>
#include <utility>

#include "kit/animation/AnimationClock.h"
#include "kit/animation/Interpolation.h"
#include "kit/values/Animation.h"
#include "kit/values/Color.h"

namespace zuv::kit {

template <class T>
class AnimatedValue {
  public:
    explicit AnimatedValue(T value = T{}) : from_(value), to_(std::move(value)) {}

    // Shows `target` at once. An unchanged target leaves a running animation alone.
    void set(T target) {
        if (target == to_) return;
        from_ = target;
        to_ = std::move(target);
        animation_.reset();
    }

    // Moves from what `clock` shows now to `target`. An unchanged target
    // leaves a running animation alone.
    void animate(T target, const Animation& animation, AnimationClock& clock) {
        if (target == to_) return;
        const double now = clock.now();
        from_ = presented(now);
        to_ = std::move(target);
        animation_ = sanitizedAnimation(animation);
        start_ = now;
        clock.keepRunningUntil(start_ + animation_->totalDuration());
    }

    T presented(double now) const {
        if (!isAnimating(now)) return to_;
        return interpolate(from_, to_, animation_->fraction(now - start_));
    }
    T presented(const AnimationClock& clock) const { return presented(clock.now()); }

    const T& target() const { return to_; }

    bool isAnimating(double now) const {
        return animation_ && now - start_ < animation_->totalDuration();
    }
    bool isAnimating(const AnimationClock& clock) const { return isAnimating(clock.now()); }

  private:
    T from_;
    T to_;
    std::optional<Animation> animation_;
    double start_ = 0;
};

using AnimatedFrame = AnimatedValue<QRectF>;
using AnimatedOffset = AnimatedValue<QPointF>;
using AnimatedOpacity = AnimatedValue<double>;
using AnimatedScale = AnimatedValue<double>;
using AnimatedColor = AnimatedValue<Color>;

}  // namespace zuv::kit
