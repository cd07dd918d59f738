#pragma once

// The painters several kinds share; a kind's own sits in its file under kinds/.

#include "kit/paint_context/PaintContext.h"

namespace zuv::kit::painters {

extern const KindPainter kNothing;
extern const KindPainter kChildren;

}  // namespace zuv::kit::painters
