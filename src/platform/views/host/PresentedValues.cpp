#include "platform/views/host/PresentedValues.h"

namespace zuv::platform::views {
namespace {

template <class T>
T follow(AnimatedValue<T>& value, const T& target, const std::optional<Animation>& animation,
         AnimationClock& clock) {
    if (animation) {
        value.animate(target, *animation, clock);
    } else {
        value.set(target);
    }
    return value.presented(clock);
}

// The payload with `shown` in place of the description's value, if it differs.
template <class Wrapper, class T, class Read, class Write>
std::optional<Payload> presented(LiveNode& node, AnimatedValue<T>& value, AnimationClock& clock,
                                 Read read, Write write) {
    Wrapper payload = node.view.data().as<Wrapper>();
    const T target = read(payload);
    const T shown = follow(value, target, node.animation.pending, clock);
    if (shown == target) return std::nullopt;
    write(payload, shown);
    return payload;
}

QPointF offsetOf(const OffsetWrapper& offset) {
    return {offset.x, offset.y};
}
QPointF scaleOf(const ScaleWrapper& scale) {
    return {scale.x, scale.y};
}

}  // namespace

void captureShownValues(LiveNode& node) {
    if (node.animation.values || !node.placed) return;
    const PlacedView& shown = *node.placed;
    auto values = std::make_unique<AnimatedProperties>();
    values->frame = AnimatedFrame(shown.frame);
    switch (shown.kind()) {
        case ViewKind::Offset:
            values->offset = AnimatedOffset(offsetOf(shown.data().as<OffsetWrapper>()));
            break;
        case ViewKind::Opacity:
            values->opacity = AnimatedOpacity(shown.data().as<OpacityWrapper>().opacity);
            break;
        case ViewKind::Scale:
            values->scale = AnimatedValue<QPointF>(scaleOf(shown.data().as<ScaleWrapper>()));
            break;
        case ViewKind::Color:
            values->color = AnimatedColor(shown.data().as<ColorContent>().color);
            break;
        default:
            break;
    }
    node.animation.values = std::move(values);
}

std::optional<Payload> presentedPayload(LiveNode& node, AnimationClock& clock) {
    if (!node.animation.values) return std::nullopt;
    AnimatedProperties& values = *node.animation.values;
    switch (node.kind) {
        case ViewKind::Offset:
            return presented<OffsetWrapper>(node, values.offset, clock, offsetOf,
                                            [](OffsetWrapper& offset, QPointF shown) {
                                                offset.x = shown.x();
                                                offset.y = shown.y();
                                            });
        case ViewKind::Opacity:
            return presented<OpacityWrapper>(
                node, values.opacity, clock,
                [](const OpacityWrapper& opacity) { return opacity.opacity; },
                [](OpacityWrapper& opacity, double shown) { opacity.opacity = shown; });
        case ViewKind::Scale:
            return presented<ScaleWrapper>(node, values.scale, clock, scaleOf,
                                           [](ScaleWrapper& scale, QPointF shown) {
                                               scale.x = shown.x();
                                               scale.y = shown.y();
                                           });
        case ViewKind::Color:
            return presented<ColorContent>(
                node, values.color, clock,
                [](const ColorContent& content) { return content.color; },
                [](ColorContent& content, const Color& shown) { content.color = shown; });
        default:
            return std::nullopt;
    }
}

QRectF presentedFrame(LiveNode& node, const QRectF& laidOut, AnimationClock& clock) {
    if (!node.animation.values) return laidOut;
    return follow(node.animation.values->frame, laidOut, node.animation.pending, clock);
}

}  // namespace zuv::platform::views
