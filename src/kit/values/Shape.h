#pragma once

// Shapes fill the rectangle they are given; a circle is the largest one that
// fits, centred.

#include <QPainterPath>
#include <QRectF>
#include <string>

namespace zuv::kit {

struct CornerRadii {
    double topLeading = 0;
    double topTrailing = 0;
    double bottomLeading = 0;
    double bottomTrailing = 0;
    bool operator==(const CornerRadii&) const = default;
    static constexpr CornerRadii all(double radius) { return {radius, radius, radius, radius}; }
};

enum class ShapeKind { Rectangle, RoundedRectangle, Circle, Ellipse, Capsule };
enum class CornerStyle { Circular, Continuous };

struct Shape {
    ShapeKind kind = ShapeKind::Rectangle;
    CornerRadii radii;  // rounded rectangle only; hostile radii count as 0
    CornerStyle cornerStyle = CornerStyle::Circular;

    bool operator==(const Shape&) const = default;

    static Shape rectangle() { return {}; }
    static Shape roundedRectangle(double radius, CornerStyle style = CornerStyle::Continuous);
    static Shape roundedRectangle(CornerRadii radii, CornerStyle style = CornerStyle::Continuous);
    static Shape circle() { return {ShapeKind::Circle, {}, CornerStyle::Circular}; }
    static Shape ellipse() { return {ShapeKind::Ellipse, {}, CornerStyle::Circular}; }
    static Shape capsule(CornerStyle style = CornerStyle::Continuous) {
        return {ShapeKind::Capsule, {}, style};
    }

    // The outline in the given rectangle, starting at the trailing side's middle
    // for circles and ellipses (so trims run clockwise from 3 o'clock).
    QPainterPath path(const QRectF& rect) const;

    std::string describe() const;
};

// The part of the outline between two fractions of its length (0…1, clamped; a
// reversed or empty range gives an empty path).
QPainterPath trimmedPath(const QPainterPath& path, double from, double to);

}  // namespace zuv::kit
