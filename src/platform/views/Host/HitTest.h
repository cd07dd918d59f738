#pragma once

// Which views lie under a point: the chain from the root to the deepest view
// hit, topmost first among overlapping siblings. Offsets, scales and scrolled
// content are undone on the way down; scrolling containers and clip shapes
// bound what can be hit inside them.

#include <QPointF>
#include <vector>

#include "platform/views/Layout/PlacedView.h"

namespace zuv::platform::views {

struct Hit {
    const PlacedView* view;
    QPointF point;  // in the coordinates the view's frame is given in
};

// Outermost first; empty when the point misses the root.
std::vector<Hit> hitPath(const PlacedView& root, QPointF point);

}  // namespace zuv::platform::views
