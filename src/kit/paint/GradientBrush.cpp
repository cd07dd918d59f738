#include "kit/paint/GradientBrush.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/values/Sanitize.h"

namespace zuv::kit {
namespace {

QPointF at(const QRectF& rect, const UnitPoint& point) {
    return {rect.x() + rect.width() * finiteOr(point.x, 0.5),
            rect.y() + rect.height() * finiteOr(point.y, 0.5)};
}

// Qt wants stop positions sorted within 0…1; ours arrive as the caller gave them.
QGradientStops qtStops(const Gradient& gradient, const Environment& env) {
    QGradientStops stops;
    for (const auto& stop : gradient.stops) {
        stops.push_back(
            {std::clamp(finiteOr(stop.location, 0), 0.0, 1.0), env.resolve(stop.color)});
    }
    std::stable_sort(
        stops.begin(), stops.end(),
        [](const QGradientStop& a, const QGradientStop& b) { return a.first < b.first; });
    return stops;
}

double degrees(double radians) {
    return finiteOr(radians, 0) * 180 / std::numbers::pi;
}

// Angular gradients run clockwise from the start angle; Qt's conical ones run
// anticlockwise over a full turn, so positions are mirrored. The part of the
// turn outside the sweep is split where it is halved: the half after the end
// angle keeps the end colour, the half before the start angle the start colour.
QBrush angular(const GradientFill& fill, const QRectF& rect, const QGradientStops& stops) {
    const double start = degrees(fill.startAngle);
    const double sweep = std::clamp(degrees(fill.endAngle) - start, 0.0, 360.0);
    QConicalGradient conical(at(rect, fill.center), -start);
    QGradientStops mirrored;
    const double gap = 1 - sweep / 360;
    if (gap > 0) {
        // Qt keeps one stop per position, so the split takes two close ones.
        const double split = gap / 2;
        mirrored.push_back({0, stops.front().second});
        mirrored.push_back({split, stops.front().second});
        mirrored.push_back({std::nextafter(split, 1.0), stops.back().second});
    }
    for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop)
        mirrored.push_back({1 - stop->first * sweep / 360, stop->second});
    conical.setStops(mirrored);
    return QBrush(conical);
}

}  // namespace

QBrush gradientBrush(const GradientFill& fill, const QRectF& rect, const Environment& env) {
    const QGradientStops stops = qtStops(fill.gradient, env);
    if (stops.isEmpty()) return QBrush(Qt::transparent);
    if (stops.size() == 1) return QBrush(stops.front().second);
    switch (fill.kind) {
        case GradientKind::Linear: {
            QLinearGradient linear(at(rect, fill.startPoint), at(rect, fill.endPoint));
            linear.setStops(stops);
            return QBrush(linear);
        }
        case GradientKind::Radial: {
            const double inner = nonNegative(fill.startRadius);
            const double outer = std::max(nonNegative(fill.endRadius), inner + 0.001);
            QRadialGradient radial(at(rect, fill.center), outer, at(rect, fill.center), inner);
            radial.setStops(stops);
            return QBrush(radial);
        }
        case GradientKind::Angular:
            return angular(fill, rect, stops);
        case GradientKind::Elliptical: {
            // A radial gradient in unit space, stretched onto the rectangle.
            const double inner = nonNegative(fill.startRadiusFraction);
            const double outer = std::max(nonNegative(fill.endRadiusFraction), inner + 0.0001);
            const QPointF c(finiteOr(fill.center.x, 0.5), finiteOr(fill.center.y, 0.5));
            QRadialGradient radial(c, outer, c, inner);
            radial.setStops(stops);
            QBrush brush(radial);
            brush.setTransform(QTransform(std::max(rect.width(), 1e-6), 0, 0,
                                          std::max(rect.height(), 1e-6), rect.x(), rect.y()));
            return brush;
        }
    }
    return QBrush(Qt::transparent);
}

QBrush fillBrush(const ShapeFill& fill, const QRectF& rect, const Environment& env) {
    if (const auto* color = std::get_if<Color>(&fill)) return QBrush(env.resolve(*color));
    if (const auto* gradient = std::get_if<GradientFill>(&fill))
        return gradientBrush(*gradient, rect, env);
    return QBrush(env.resolve(env.foregroundColor()));
}

}  // namespace zuv::kit
