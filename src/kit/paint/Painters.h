#pragma once

// Shared by the per-kind painters.

#include "kit/paint_context/PaintContext.h"

namespace zuv::kit {

// Paints one placed view with its own effects, then what it holds.
void paintPlaced(QPainter& painter, const PlacedView& placed);
void paintChildren(QPainter& painter, const PlacedView& placed);
// The moment the pass in progress shows, for views that move on their own.
double paintTime();

}  // namespace zuv::kit
