#pragma once

// The values a live node shows while they animate: its frame, and the offset,
// opacity, scale or colour its own description carries. Each moves to its new
// target with the animation of the render that changed it, or jumps when that
// render had none; a value whose target stays keeps running.

#include <QRectF>
#include <optional>

#include "kit/animation/AnimationClock.h"
#include "kit/host/KindHosting.h"
#include "kit/host/LiveNode.h"

namespace zuv::kit {

// Before the layout of a render that animates the node: starts its values
// from what it showed last (nothing when it was not shown).
void captureShownValues(LiveNode& node);

// The node's own payload with its animated value as shown now; nothing when
// it shows its description's value.
std::optional<Payload> presentedPayload(LiveNode& node, AnimationClock& clock);

// `value` moved to `target` with the node's pending animation, or set to it
// when there is none; what it shows now.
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

// For kinds that animate a value of their payload: the payload with `value`
// as shown now in place of the description's, if it differs.
template <class Content, class T, class Read, class Write>
std::optional<Payload> presentedAs(LiveNode& node, AnimatedValue<T>& value, AnimationClock& clock,
                                   Read read, Write write) {
    Content payload = node.view.data().as<Content>();
    const T target = read(payload);
    const T shown = follow(value, target, node.animation.pending, clock);
    if (shown == target) return std::nullopt;
    write(payload, shown);
    return payload;
}

// The hosting of a kind whose payload holds a value that animates: `slot`
// keeps it while it moves, `read` and `write` reach it in the payload.
template <class Content, class T, AnimatedValue<T> AnimatedProperties::*slot,
          T (*read)(const Content&), void (*write)(Content&, const T&)>
constexpr KindHosting animatedPayload() {
    return {.captureShown =
                [](AnimatedProperties& values, const PlacedView& shown) {
                    values.*slot = AnimatedValue<T>(read(shown.data().as<Content>()));
                },
            .presented = [](LiveNode& node, AnimationClock& clock) -> std::optional<Payload> {
                return presentedAs<Content>(node, (*node.animation.values).*slot, clock, read,
                                            write);
            }};
}

// The frame shown now for a node laid out at `laidOut`.
QRectF presentedFrame(LiveNode& node, const QRectF& laidOut, AnimationClock& clock);

}  // namespace zuv::kit
