#pragma once

// The painter of each family of kinds; the kind table maps every kind to one.

#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::painters {

// leaves and containers
extern const KindPainter kNothing;
extern const KindPainter kChildren;

// wrappers
extern const KindPainter kBackground;
extern const KindPainter kOverlay;
extern const KindPainter kOffset;
extern const KindPainter kScale;
extern const KindPainter kOpacity;
extern const KindPainter kClip;
extern const KindPainter kShadow;
extern const KindPainter kBlur;
extern const KindPainter kBlend;
extern const KindPainter kBorder;

}  // namespace zuv::kit::painters
