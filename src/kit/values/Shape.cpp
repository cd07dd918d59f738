#include "kit/values/Shape.h"

#include <algorithm>
#include <cmath>

#include "kit/values/Describe.h"
#include "kit/values/Sanitize.h"

namespace zuv::kit {
namespace {

CornerRadii sanitized(CornerRadii radii) {
    return {nonNegative(radii.topLeading), nonNegative(radii.topTrailing),
            nonNegative(radii.bottomLeading), nonNegative(radii.bottomTrailing)};
}

// One corner from `from` (on the incoming edge) to `to` (on the outgoing edge)
// around `corner`. Continuous corners start further out and bend more gently,
// which keeps the curvature free of the jump a circular arc has.
void addCorner(QPainterPath& path, QPointF corner, QPointF inDir, QPointF outDir, double radius,
               double limit, CornerStyle style) {
    if (radius <= 0) {
        path.lineTo(corner);
        return;
    }
    const double reach =
        style == CornerStyle::Continuous ? std::min(radius * 1.28, limit) : std::min(radius, limit);
    const double handle = style == CornerStyle::Continuous ? reach * 0.64 : reach * 0.5523;
    const QPointF start = corner - inDir * reach;
    const QPointF end = corner + outDir * reach;
    path.lineTo(start);
    path.cubicTo(start + inDir * handle, end - outDir * handle, end);
}

QPainterPath roundedRect(const QRectF& rect, CornerRadii radii, CornerStyle style) {
    const double limit = std::min(rect.width(), rect.height()) / 2;
    QPainterPath path;
    path.moveTo(rect.center().x(), rect.top());
    addCorner(path, rect.topRight(), {1, 0}, {0, 1}, radii.topTrailing, limit, style);
    addCorner(path, rect.bottomRight(), {0, 1}, {-1, 0}, radii.bottomTrailing, limit, style);
    addCorner(path, rect.bottomLeft(), {-1, 0}, {0, -1}, radii.bottomLeading, limit, style);
    addCorner(path, rect.topLeft(), {0, -1}, {1, 0}, radii.topLeading, limit, style);
    path.closeSubpath();
    return path;
}

QPainterPath ellipseFromTrailing(const QRectF& rect) {
    QPainterPath path;
    path.moveTo(rect.right(), rect.center().y());
    // Qt counts angles anticlockwise; a negative sweep runs clockwise on screen.
    path.arcTo(rect, 0, -360);
    path.closeSubpath();
    return path;
}

}  // namespace

Shape Shape::roundedRectangle(double radius, CornerStyle style) {
    return roundedRectangle(CornerRadii::all(radius), style);
}

Shape Shape::roundedRectangle(CornerRadii radii, CornerStyle style) {
    return {ShapeKind::RoundedRectangle, sanitized(radii), style};
}

QPainterPath Shape::path(const QRectF& rect) const {
    const QRectF r = rect.normalized();
    switch (kind) {
        case ShapeKind::Rectangle: {
            QPainterPath path;
            path.addRect(r);
            return path;
        }
        case ShapeKind::RoundedRectangle:
            return roundedRect(r, sanitized(radii), cornerStyle);
        case ShapeKind::Circle: {
            const double side = std::min(r.width(), r.height());
            QRectF square(0, 0, side, side);
            square.moveCenter(r.center());
            return ellipseFromTrailing(square);
        }
        case ShapeKind::Ellipse:
            return ellipseFromTrailing(r);
        case ShapeKind::Capsule:
            // Half-circle ends: a capsule has no straight part for a corner to ease into.
            return roundedRect(r, CornerRadii::all(std::min(r.width(), r.height()) / 2),
                               CornerStyle::Circular);
    }
    return {};
}

std::string Shape::describe() const {
    static const char* const names[] = {"rectangle", "roundedRectangle", "circle", "ellipse",
                                        "capsule"};
    std::string text = names[static_cast<int>(kind)];
    if (kind == ShapeKind::RoundedRectangle) {
        text += " " + Fields()
                          .add("topLeading", radii.topLeading)
                          .add("topTrailing", radii.topTrailing)
                          .add("bottomLeading", radii.bottomLeading)
                          .add("bottomTrailing", radii.bottomTrailing)
                          .text();
    }
    if ((kind == ShapeKind::RoundedRectangle || kind == ShapeKind::Capsule) &&
        cornerStyle == CornerStyle::Continuous) {
        text += " continuous";
    }
    return text;
}

QPainterPath trimmedPath(const QPainterPath& path, double from, double to) {
    from = std::clamp(finiteOr(from, 0), 0.0, 1.0);
    to = std::clamp(finiteOr(to, 1), 0.0, 1.0);
    if (from <= 0 && to >= 1) return path;  // untrimmed: the closed outline itself
    QPainterPath out;
    if (to <= from || path.isEmpty()) return out;
    // Sample the outline by length; enough steps that a 1 pt stroke looks smooth.
    const double length = path.length();
    const int steps = std::clamp(static_cast<int>((to - from) * length / 2), 8, 2048);
    out.moveTo(path.pointAtPercent(from));
    for (int i = 1; i <= steps; ++i) {
        out.lineTo(path.pointAtPercent(from + (to - from) * i / steps));
    }
    return out;
}

}  // namespace zuv::kit
