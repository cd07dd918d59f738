#pragma once

// What painting code anywhere in the kit shares: the shape of a painter and
// the reach of what a subtree draws. The painters themselves live above.

#include <QPainter>

#include "platform/views/KindEntry.h"
#include "platform/views/layout/PlacedView.h"

namespace zuv::platform::views {

// False for rectangles with an infinite or NaN edge; those are never drawn.
bool finiteRect(const QRectF& rect);

// What a subtree may draw on, in its parent's coordinates: frames, overflowing
// text, offsets, scales and the reach of shadows and blurs.
QRectF visualBounds(const PlacedView& placed);

}  // namespace zuv::platform::views
