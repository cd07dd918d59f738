#pragma once

// What painting code anywhere in the kit shares: the shape of a painter and
// the reach of what a subtree draws. The painters themselves live above.

#include <QPainter>

#include "kit/KindEntry.h"
#include "kit/layout/PlacedView.h"

namespace zuv::kit {

using PaintFunction = void (*)(QPainter&, const PlacedView&);

struct KindPainter {
    // Draws the view itself and then what it holds.
    PaintFunction paint;
    // What it may draw on, from its own `bounds` and the reach of what it
    // holds; empty: the two together.
    QRectF (*reach)(const PlacedView&, const QRectF& bounds, const QRectF& held) = nullptr;
};

// False for rectangles with an infinite or NaN edge; those are never drawn.
bool finiteRect(const QRectF& rect);

// `a` grown by `b`, unless `b` has an infinite or NaN edge.
QRectF unitedBounds(const QRectF& a, const QRectF& b);

// What a subtree may draw on, in its parent's coordinates: frames, overflowing
// text, offsets, scales and the reach of shadows and blurs.
QRectF visualBounds(const PlacedView& placed);

}  // namespace zuv::kit
