#include "kit/values/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/values/Describe.h"
#include "kit/values/Sanitize.h"

namespace zuv::kit {
namespace {

// Cubic Bézier timing curve through (0,0), (x1,y1), (x2,y2), (1,1), solved for x.
double bezier(double x1, double y1, double x2, double y2, double x) {
    auto at = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    double lo = 0, hi = 1, t = x;
    for (int i = 0; i < 40; ++i) {
        t = (lo + hi) / 2;
        (at(x1, x2, t) < x ? lo : hi) = t;
    }
    return at(y1, y2, t);
}

double springFraction(double response, double damping, double t) {
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = std::clamp(damping, 0.0, 1.0);
    if (zeta >= 1) return 1 - (1 + omega * t) * std::exp(-omega * t);
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * t);
    return 1 - decay * (std::cos(omegaD * t) + zeta * omega / omegaD * std::sin(omegaD * t));
}

}  // namespace

Animation Animation::timed(AnimationCurve curve, double duration) {
    Animation animation;
    animation.curve = curve;
    animation.duration = nonNegative(duration);
    return animation;
}

Animation Animation::spring(double response, double damping) {
    Animation animation;
    animation.curve = AnimationCurve::Spring;
    animation.response = std::isfinite(response) && response > 0 ? response : 0.3;
    animation.damping = std::isfinite(damping) ? std::clamp(damping, 0.0, 1.0) : 0.7;
    return animation;
}

Animation Animation::delayed(double seconds) const {
    Animation animation = *this;
    animation.delay = nonNegative(seconds);
    return animation;
}

double Animation::totalDuration() const {
    if (curve == AnimationCurve::Spring) {
        // Until the envelope is within 0.1 % of rest; an undamped spring is cut off.
        const double zeta = std::max(damping, 0.05);
        return delay + std::log(1000.0) * response / (2 * std::numbers::pi * zeta);
    }
    return delay + duration;
}

double Animation::fraction(double elapsedSeconds) const {
    const double t = finiteOr(elapsedSeconds, 0) - delay;
    if (t <= 0) return 0;
    if (t >= totalDuration() - delay) return 1;
    if (curve == AnimationCurve::Spring) return springFraction(response, damping, t);
    const double x = duration > 0 ? std::clamp(t / duration, 0.0, 1.0) : 1.0;
    switch (curve) {
        case AnimationCurve::Linear:
            return x;
        case AnimationCurve::EaseIn:
            return bezier(0.42, 0, 1, 1, x);
        case AnimationCurve::EaseOut:
            return bezier(0, 0, 0.58, 1, x);
        case AnimationCurve::EaseInOut:
        case AnimationCurve::Default:
            return bezier(0.42, 0, 0.58, 1, x);
        case AnimationCurve::Spring:
            break;
    }
    return x;
}

std::string Animation::describe() const {
    static const char* const names[] = {"default", "linear",    "easeIn",
                                        "easeOut", "easeInOut", "spring"};
    Fields fields;
    if (curve == AnimationCurve::Spring) {
        fields.add("response", response).add("damping", damping);
    } else {
        fields.add("duration", duration);
    }
    if (delay > 0) fields.add("delay", delay);
    return std::string(names[static_cast<int>(curve)]) + " " + fields.text();
}

}  // namespace zuv::kit
