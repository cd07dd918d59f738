// A progress without a value spins, paced by the host while in sight.

#include "kit/host/KindHosting.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

bool indeterminate(const PlacedView& placed) {
    return !placed.data().as<ProgressContent>().value;
}

}  // namespace

const KindHosting kProgress{.busy = indeterminate};

}  // namespace zuv::kit::kinds
