// A shape takes hits inside its outline only, turned as it is painted.

#include <QTransform>

#include "kit/input/KindHits.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

bool insideOutline(const PlacedView& node, QPointF p) {
    const auto& content = node.data().as<ShapeContent>();
    const QPointF centre = node.frame.center();
    // Painting turns the outline about the centre; turn the point back instead.
    const QPointF unrotated = (QTransform::fromTranslate(-centre.x(), -centre.y()) *
                               QTransform().rotate(-content.rotationDegrees) *
                               QTransform::fromTranslate(centre.x(), centre.y()))
                                  .map(p);
    return content.shape.path(node.frame).contains(unrotated);
}

}  // namespace

const KindHits kShapeHits{.solidAt = insideOutline};

}  // namespace zuv::kit::kinds
