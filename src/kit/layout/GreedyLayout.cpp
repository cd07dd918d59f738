// Greedy fills (colours, shapes, gradients, materials) take what they are
// offered.

#include "kit/layout/KindLayouts.h"

namespace zuv::kit::layouts {
namespace {

// What a greedy view answers to an unspecified proposal.
constexpr double kGreedyIdeal = 10;

QSizeF measureGreedy(LayoutPass&, const ViewData&, ProposedSize proposal, const LayoutScope&) {
    return {proposal.width.value_or(kGreedyIdeal), proposal.height.value_or(kGreedyIdeal)};
}

}  // namespace

const KindLayout kGreedy{measureGreedy, placeNothing, Sizing::Recomputed};

}  // namespace zuv::kit::layouts
