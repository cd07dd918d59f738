#include "kit/animation/Interpolation.h"

#include <algorithm>
#include <cmath>

#include "kit/values/Sanitize.h"

namespace zuv::kit {

double interpolate(double from, double to, double fraction) {
    return from + (to - from) * fraction;
}

QPointF interpolate(const QPointF& from, const QPointF& to, double fraction) {
    return {interpolate(from.x(), to.x(), fraction), interpolate(from.y(), to.y(), fraction)};
}

QRectF interpolate(const QRectF& from, const QRectF& to, double fraction) {
    return {interpolate(from.topLeft(), to.topLeft(), fraction),
            QSizeF(interpolate(from.width(), to.width(), fraction),
                   interpolate(from.height(), to.height(), fraction))};
}

Color interpolate(const Color& from, const Color& to, double fraction) {
    auto mix = [fraction](double a, double b) {
        return std::clamp(interpolate(a, b, fraction), 0.0, 1.0);
    };
    if (from.role != to.role) return fraction < 0.5 ? from : to;
    Color mixed = to;
    mixed.alpha = mix(from.alpha, to.alpha);
    if (to.role == Color::Role::Rgb) {
        mixed.red = mix(from.red, to.red);
        mixed.green = mix(from.green, to.green);
        mixed.blue = mix(from.blue, to.blue);
    }
    return mixed;
}

Animation sanitizedAnimation(Animation animation) {
    const Animation defaults;
    animation.duration = nonNegative(animation.duration);
    animation.delay = nonNegative(animation.delay);
    if (!std::isfinite(animation.response) || animation.response <= 0)
        animation.response = defaults.response;
    animation.damping = std::isfinite(animation.damping) ? std::clamp(animation.damping, 0.0, 1.0)
                                                         : defaults.damping;
    return animation;
}

}  // namespace zuv::kit
