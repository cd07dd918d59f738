// The wrappers that animate what they hold: an animation wrapper animates the
// changes below it once its watched value changes, a transition wrapper moves
// what it holds in and out, and a content transition crossfades or rolls old
// content into new (see host/Reconciler).

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/layout/KindLayouts.h"
#include "kit/paint/KindPainters.h"
#include "kit/values/Describe.h"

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

std::string describeAnimation(const ViewData& view) {
    const auto& a = view.as<AnimationWrapper>();
    return a.animation.describe() + " value=" + std::to_string(a.value);
}

std::string describeTransition(const ViewData& view) {
    return view.as<TransitionWrapper>().transition.describe();
}

std::string describeContentTransition(const ViewData& view) {
    return describe(view.as<ContentTransitionWrapper>().transition);
}

const KindHosting kAnimationHosting{.watch = watch};
const KindHosting kTransitionHosting{.transition = transition};
const KindHosting kContentTransitionHosting{.contentTransition = contentTransition};

}  // namespace

const KindParts kAnimationKind{layouts::kPassThrough, painters::kChildren, nullptr,
                               &kAnimationHosting, describeAnimation};
const KindParts kTransitionKind{layouts::kPassThrough, painters::kChildren, nullptr,
                                &kTransitionHosting, describeTransition};
const KindParts kContentTransitionKind{layouts::kPassThrough, painters::kChildren, nullptr,
                                       &kContentTransitionHosting, describeContentTransition};

}  // namespace zuv::kit::kinds
