// A clip shape cuts off hits outside its outline, as it does drawing, and
// what it holds is in sight only within its frame.

#include "kit/host/KindHosting.h"
#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

bool outside(const PlacedView& node, QPointF p) {
    const Shape& shape = node.data().as<ClipWrapper>().shape;
    return shape.kind == ShapeKind::Rectangle ? !holds(node.frame, p)
                                              : !shape.path(node.frame).contains(p);
}

}  // namespace

const KindHits kClipShapeHits{.cutsOff = outside};
const KindHosting kClipShape{.enclose = clipToFrame};

}  // namespace zuv::kit::kinds
