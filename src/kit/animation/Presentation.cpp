#include "kit/animation/Presentation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kit/values/Sanitize.h"

namespace zuv::kit {

Presentation Presentation::faded(double opacity) {
    Presentation presentation;
    presentation.opacity = opacity;
    return presentation;
}

Presentation Presentation::scaled(double scale) {
    Presentation presentation;
    presentation.scale = scale;
    return presentation;
}

Presentation Presentation::moved(QPointF translation) {
    Presentation presentation;
    presentation.translation = translation;
    return presentation;
}

Presentation Presentation::blurred(double radius) {
    Presentation presentation;
    presentation.blur = radius;
    return presentation;
}

Presentation Presentation::blended(std::shared_ptr<const Morph> morph, double progress) {
    Presentation presentation;
    presentation.blend = Blend{std::move(morph), progress};
    return presentation;
}

Presentation Presentation::combined(const Presentation& other) const {
    return {opacity * other.opacity,         scale * other.scale,
            translation + other.translation, blur + other.blur,
            other.roll ? other.roll : roll,  other.blend ? other.blend : blend};
}

Presentation Presentation::sanitized() const {
    std::optional<Roll> cleanRoll;
    if (roll) {
        cleanRoll = Roll{finiteOr(roll->from, 0), finiteOr(roll->to, 0), finiteOr(roll->shift, 0),
                         finiteOr(roll->opacity, 1), roll->showsRest};
    }
    std::optional<Blend> cleanBlend;
    if (blend && blend->morph) {
        cleanBlend = Blend{blend->morph, std::clamp(finiteOr(blend->progress, 1), 0.0, 1.0)};
    }
    return {finiteOr(opacity, 1),
            finiteOr(scale, 1),
            QPointF(finiteOr(translation.x(), 0), finiteOr(translation.y(), 0)),
            std::min(nonNegative(blur), kMaxPresentedBlur),
            cleanRoll,
            cleanBlend};
}

bool Presentation::hides() const {
    const Presentation clean = sanitized();
    return clean.opacity <= 0 || clean.scale == 0;
}

QTransform Presentation::transform(const QRectF& frame) const {
    const Presentation clean = sanitized();
    const QPointF centre = frame.center();
    return QTransform::fromTranslate(-centre.x(), -centre.y()) *
           QTransform::fromScale(clean.scale, clean.scale) *
           QTransform::fromTranslate(centre.x() + clean.translation.x(),
                                     centre.y() + clean.translation.y());
}

}  // namespace zuv::kit
