#pragma once

// Paths of the canvas: shapes, polylines, element and step paths, arcs. The
// builder tracks its own current point, so a segment before any start point
// is dropped instead of starting from the origin. Coordinates are the
// canvas's own: origin top-left, y downwards, angles in radians growing
// clockwise on screen.

#include <optional>
#include <vector>

#include "protocol/DrawCommand.h"

#include <QPainterPath>
#include <QTransform>

namespace zuv::ui::canvas {

class PathBuilder {
  public:
    void moveTo(QPointF to);
    void lineTo(QPointF to);
    void cubicTo(QPointF c1, QPointF c2, QPointF to);
    void quadTo(QPointF control, QPointF to);
    void close();
    // A circular arc about `center` from `start` through `sweep` radians,
    // mapped by `transform`; joined to the current point by a line, or
    // starting the path when there is none.
    void arc(QPointF center, double radius, double start, double sweep,
             const QTransform& transform = {});
    // A closed subpath of its own; `finite` tells whether its numbers were.
    void addSubpath(const QPainterPath& subpath, bool finite);

    std::optional<QPointF> currentPoint() const { return current_; }
    // False once any point handed in or computed was not a finite number.
    bool finite() const { return finite_; }
    const QPainterPath& path() const { return path_; }
    QPainterPath take() { return std::move(path_); }

  private:
    bool accept(QPointF point);

    QPainterPath path_;
    bool finite_ = true;
    std::optional<QPointF> current_;
    QPointF subpathStart_;
};

// The sweep of an arc from `start` to `end` with the platform's clockwise
// flag: false sweeps towards growing angles, true towards shrinking ones; a
// turn at most.
double arcSweep(double start, double end, bool platformClockwise);

bool isFinite(const QRectF& rect);

// A rectangle, rounded when `radius` > 0; the radius is limited to half the
// shorter side.
QPainterPath rectPath(const QRectF& rect, double radius);

// The polyline of "path" (none when fewer than two points) and the path of
// "bezierPath" from `elements`, else `commands` (none when both are absent
// or empty). A path holding a point that is not a finite number is handed
// back as built; the caller checks `finite()`.
std::optional<PathBuilder> polylinePath(const view::DrawCommand& command);
std::optional<PathBuilder> bezierPath(const view::DrawCommand& command);
void addPathElements(const std::vector<view::PathElement>& elements, PathBuilder& path);
// An arc of radius `radius` from the current point to `end`, rotated by
// `rotation` degrees, as an SVG path's arc segment with equal radii.
void addSvgArc(PathBuilder& path, QPointF end, double radius, double rotation, bool largeArc,
               bool clockwise);

}  // namespace zuv::ui::canvas
