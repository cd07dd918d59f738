#pragma once

// Section headers and footers of a lazy grid that stay in sight while their
// section scrolls past: a header slides down to the visible leading edge, a
// footer up to the trailing one, neither leaving its own section. Applied to
// a laid-out grid once the scroll offsets are known.

#include <QRectF>

#include "kit/layout/PlacedView.h"

namespace zuv::kit {

// `visible` is the part of the grid in sight, in the grid's frame coordinates.
void pinSections(PlacedView& grid, const QRectF& visible);

}  // namespace zuv::kit
