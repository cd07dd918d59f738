#pragma once

// The painter of each family of kinds; the kind table maps every kind to one.

#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::painters {

// leaves and containers
extern const KindPainter kNothing;
extern const KindPainter kChildren;

}  // namespace zuv::kit::painters
