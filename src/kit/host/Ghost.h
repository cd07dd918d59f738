#pragma once

// A view that has left the live tree but is still painted while its way out
// runs: a removed child under its removal transition, or the old content of a
// content transition fading out. It shows its last placed subtree.

#include <cstddef>
#include <utility>

#include "kit/animation/AnimatedValue.h"
#include "kit/animation/Presentation.h"
#include "kit/host/NumberRoll.h"
#include "kit/layout/PlacedView.h"
#include "kit/values/Transition.h"

namespace zuv::kit {

class LiveNode;

struct Ghost {
    enum class Way { Removal, OutgoingContent };

    Ghost(LiveNode* parent, std::size_t index, PlacedView view, Way way)
        : parent(parent), index(index), view(std::move(view)), way(way) {}

    LiveNode* parent;   // painted among the children of this node's view
    std::size_t index;  // where among them
    PlacedView view;    // its root a copy of its own, known to no live node
    Way way;
    Transition transition;                                              // removals
    ContentTransition contentTransition = ContentTransition::Identity;  // old content
    std::optional<SharedEnds> sharedEnds;  // old text rolling out: what it shares with the new
    AnimatedValue<double> progress;        // removals run 1 → 0, crossfades 0 → 1

    // How it is shown at `now`; `container` is the area it may move out of.
    Presentation presentation(double now, const QRectF& container) const;
    bool isDone(double now) const { return !progress.isAnimating(now); }
};

}  // namespace zuv::kit
