// An empty view takes no room and draws nothing.

#include "kit/KindEntry.h"
#include "kit/layout/LayoutPass.h"
#include "kit/paint/KindPainters.h"

namespace zuv::kit::kinds {
namespace {

QSizeF measureEmpty(LayoutPass&, const ViewData&, ProposedSize, const LayoutScope&) {
    return {0, 0};
}

const KindLayout kLayout{measureEmpty, placeNothing, Sizing::Recomputed};

}  // namespace

const KindParts kEmptyKind{kLayout, painters::kNothing, nullptr, nullptr};

}  // namespace zuv::kit::kinds
