#pragma once

// The curves through a line's or an area's points, as straight and cubic
// segments, for the seven interpolation names (matched exactly; any other
// name is linear).

#include <string_view>
#include <vector>

#include <QPointF>

namespace zuv::ui::chart {

enum class Interpolation { Linear, Monotone, CatmullRom, Cardinal, StepStart, StepCenter, StepEnd };

Interpolation interpolationNamed(std::string_view name);

struct CurveSegment {
    bool cubic = false;
    QPointF c1, c2;  // control points of a cubic
    QPointF to;
};

// Segments from points.front() on; none for fewer than two points.
std::vector<CurveSegment> curveThrough(const std::vector<QPointF>& points,
                                       Interpolation interpolation);

}  // namespace zuv::ui::chart
