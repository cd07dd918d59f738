// A scroll view scrolls along the axes it names and keeps how far it has
// scrolled, so that layout knows what of its content is in sight.

#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

Axes axesOf(const PlacedView& node) {
    return node.data().as<ScrollContent>().axes;
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&ScrollContent::scrolledTo, node.scrollOffset);
}

}  // namespace

const KindHits kScrollViewHits{.scrollAxes = axesOf};
const KindHosting kScrollView{.fold = fold};

}  // namespace zuv::kit::kinds
