// A clip shape cuts off hits outside its outline, as it does drawing.

#include "platform/views/input/KindHits.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
namespace {

bool outside(const PlacedView& node, QPointF p) {
    const Shape& shape = node.data().as<ClipWrapper>().shape;
    return shape.kind == ShapeKind::Rectangle ? !holds(node.frame, p)
                                              : !shape.path(node.frame).contains(p);
}

}  // namespace

const KindHits kClipShapeHits{.cutsOff = outside};

}  // namespace zuv::platform::views::kinds
