#pragma once

// Paints one placed view under its presentation: moved and scaled, then faded
// or blurred through a layer. `paintItself` draws the view as layout left it.

#include <QPainter>

#include "kit/animation/Presentation.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit {

void paintPresented(QPainter& painter, const PlacedView& placed, const Presentation& presentation,
                    PaintFunction paintItself);

}  // namespace zuv::kit
