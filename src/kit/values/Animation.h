#pragma once

// Animation curves. `fraction` maps the time since a change began to how far
// an animated value has gone (0 before the delay, 1 when done; a spring may
// overshoot).

#include <string>

namespace zuv::kit {

enum class AnimationCurve { Default, Linear, EaseIn, EaseOut, EaseInOut, Spring };

struct Animation {
    AnimationCurve curve = AnimationCurve::Default;
    double duration = 0.35;  // seconds; springs settle by their own response instead
    double delay = 0;
    double response = 0.3;  // spring only
    double damping = 0.7;   // spring only: damping fraction

    bool operator==(const Animation&) const = default;

    static Animation linear(double duration) { return timed(AnimationCurve::Linear, duration); }
    static Animation easeIn(double duration) { return timed(AnimationCurve::EaseIn, duration); }
    static Animation easeOut(double duration) { return timed(AnimationCurve::EaseOut, duration); }
    static Animation easeInOut(double duration) {
        return timed(AnimationCurve::EaseInOut, duration);
    }
    static Animation spring(double response, double damping);
    Animation delayed(double seconds) const;

    double fraction(double elapsedSeconds) const;
    // Time after which the value is treated as arrived.
    double totalDuration() const;

    std::string describe() const;

  private:
    static Animation timed(AnimationCurve curve, double duration);
};

}  // namespace zuv::kit
