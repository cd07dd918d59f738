// A scroll view scrolls along the axes it names.

#include "platform/views/input/KindHits.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
namespace {

Axes axesOf(const PlacedView& node) {
    return node.data().as<ScrollContent>().axes;
}

}  // namespace

const KindHits kScrollViewHits{.scrollAxes = axesOf};

}  // namespace zuv::platform::views::kinds
