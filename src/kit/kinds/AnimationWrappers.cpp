// The wrappers that animate what they hold: an animation wrapper animates the
// changes below it once its watched value changes, a transition wrapper moves
// what it holds in and out, and a content transition crossfades or rolls old
// content into new (see host/Reconciler).

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

const AnimationWrapper& watch(const View& view) {
    return view.data().as<AnimationWrapper>();
}

const Transition& transition(const View& view) {
    return view.data().as<TransitionWrapper>().transition;
}

ContentTransition contentTransition(const View& view) {
    return view.data().as<ContentTransitionWrapper>().transition;
}

}  // namespace

const KindHosting kAnimation{.watch = watch};
const KindHosting kTransition{.transition = transition};
const KindHosting kContentTransition{.contentTransition = contentTransition};

}  // namespace zuv::kit::kinds
