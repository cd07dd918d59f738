#pragma once

// Per-node animation state. It lives in the live node so that a running
// animation survives re-renders of its place and ends with it.

#include <QPointF>
#include <cstdint>
#include <memory>
#include <optional>

#include "kit/animation/AnimatedValue.h"
#include "kit/host/NumberRoll.h"
#include "kit/values/Transition.h"

namespace zuv::kit {

// What a node shows between its last two layouts, once it has animated.
struct AnimatedProperties {
    AnimatedFrame frame;
    AnimatedOffset offset;         // offset wrappers
    AnimatedOpacity opacity;       // opacity wrappers
    AnimatedValue<QPointF> scale;  // scale wrappers: across and down
    AnimatedColor color;           // colour views
};

// A transition on its way: 0 fully out, 1 in place.
struct TransitionRun {
    Transition transition;
    AnimatedValue<double> progress;
};

struct CrossfadeRun {
    ContentTransition transition = ContentTransition::Identity;
    AnimatedValue<double> progress;  // 0 all old content, 1 all new
    std::optional<SharedEnds> ends;  // rolling numbers: what the old and new text share
    // Interpolating texts: their glyphs' blend once looked for; null where they do not blend.
    std::optional<std::shared_ptr<const Morph>> morph;
};

struct NodeAnimationState {
    // Animation wrappers: the value watched at the last render.
    std::optional<std::uint64_t> key;
    // The animation the last render asks this node's changes to run with,
    // until the layout after that render has taken it.
    std::optional<Animation> pending;
    // Made when the node first animates; most nodes never do.
    std::unique_ptr<AnimatedProperties> values;
    std::unique_ptr<TransitionRun> entrance;  // transition wrappers just inserted
    std::unique_ptr<CrossfadeRun> crossfade;  // content transitions: the new content
};

}  // namespace zuv::kit
