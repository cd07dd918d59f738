#pragma once

// What a transition does to a view entering or leaving. `progress` is how far
// the view is in place: 0 fully out, 1 fully in; an insertion runs it from 0 to
// 1, a removal from 1 to 0.

#include <QRectF>

#include "kit/animation/Presentation.h"
#include "kit/values/Transition.h"

namespace zuv::kit {

enum class TransitionPhase { Insertion, Removal };

// `frame` is the view's frame and `container` the area it moves out of, in the
// same coordinates; moves carry the view just past the container's edge. An
// empty or non-finite container counts as the frame itself.
Presentation transitionEffect(const Transition& transition, TransitionPhase phase, double progress,
                              const QRectF& frame, const QRectF& container);

}  // namespace zuv::kit
