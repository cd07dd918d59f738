#pragma once

// The outline of a pie or ring slice, with its corners rounded.

#include <QPainterPath>
#include <QPointF>

namespace zuv::ui::chart {

// The slice about `center` between radii `inner` (0: a wedge from the centre)
// and `outer`, from angle `start` through `sweep` (radians, clockwise on
// screen from three o'clock). Corners on the outer edge, and on the inner
// edge of a ring, are rounded by `cornerRadius`, shrunk to what the slice can
// hold; the point of a wedge stays sharp.
QPainterPath sectorPath(QPointF center, double inner, double outer, double start, double sweep,
                        double cornerRadius);

}  // namespace zuv::ui::chart
