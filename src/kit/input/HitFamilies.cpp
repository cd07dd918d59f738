#include "kit/input/KindHits.h"

namespace zuv::kit::hits {
namespace {

bool anywhere(const PlacedView&, QPointF) {
    return true;
}

}  // namespace

const KindHits kSolid{.solidAt = anywhere};
const KindHits kControl{.solidAt = anywhere, .keepsPointer = true};

}  // namespace zuv::kit::hits
