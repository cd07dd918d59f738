#include "ui/rendering/natives/chart/SectorPath.h"

#include <QRectF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuv::ui::chart {
namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

QPointF onCircle(QPointF center, double radius, double angle) {
    return center + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

QRectF box(QPointF center, double radius) {
    return {center.x() - radius, center.y() - radius, 2 * radius, 2 * radius};
}

// Along the circle about `center` from angle `from` to `to` (screen angles;
// Qt counts its degrees the other way round).
void arcAlong(QPainterPath& path, QPointF center, double radius, double from, double to) {
    path.arcTo(box(center, radius), -from * kDegrees, -(to - from) * kDegrees);
}

// The short way round a small circle from where the path stands to `to`.
void filletTo(QPainterPath& path, QPointF center, double radius, QPointF to) {
    auto angleOf = [center](QPointF p) {
        return std::atan2(p.y() - center.y(), p.x() - center.x());
    };
    const double from = angleOf(path.currentPosition());
    const double turn = std::remainder(angleOf(to) - from, 2 * std::numbers::pi);
    arcAlong(path, center, radius, from, from + turn);
}

// A corner where the radial edge at `edge` meets the circle of radius `rim`:
// the fillet's centre sits `offset` radians inside the edge, and the fillet
// meets the edge `along` from the slice's centre.
struct Corner {
    double offset = 0;
    double along = 0;
    double centerDistance = 0;
};

Corner cornerAt(double rim, double r, bool outerRim) {
    const double d = outerRim ? rim - r : rim + r;
    return {std::asin(std::clamp(r / d, 0.0, 1.0)), std::sqrt(std::max(0.0, d * d - r * r)), d};
}

}  // namespace

QPainterPath sectorPath(QPointF c, double inner, double outer, double start, double sweep,
                        double cornerRadius) {
    const double end = start + sweep;
    const double halfSine = std::sin(std::min(sweep / 2, std::numbers::pi / 2));
    double r = std::max(0.0, std::isfinite(cornerRadius) ? cornerRadius : 0);
    r = std::min({r, (outer - inner) / 2, outer * halfSine / (1 + halfSine)});
    if (inner > 0 && halfSine < 1) r = std::min(r, inner * halfSine / (1 - halfSine));
    QPainterPath path;
    if (!(r > 0)) {
        path.arcMoveTo(box(c, outer), -start * kDegrees);
        arcAlong(path, c, outer, start, end);
        if (inner > 0) {
            arcAlong(path, c, inner, end, start);
        } else {
            path.lineTo(c);
        }
        path.closeSubpath();
        return path;
    }
    const Corner o = cornerAt(outer, r, true);
    path.moveTo(onCircle(c, o.along, start));
    filletTo(path, onCircle(c, o.centerDistance, start + o.offset), r,
             onCircle(c, outer, start + o.offset));
    arcAlong(path, c, outer, start + o.offset, end - o.offset);
    filletTo(path, onCircle(c, o.centerDistance, end - o.offset), r, onCircle(c, o.along, end));
    if (inner > 0) {
        const Corner i = cornerAt(inner, r, false);
        path.lineTo(onCircle(c, i.along, end));
        filletTo(path, onCircle(c, i.centerDistance, end - i.offset), r,
                 onCircle(c, inner, end - i.offset));
        arcAlong(path, c, inner, end - i.offset, start + i.offset);
        filletTo(path, onCircle(c, i.centerDistance, start + i.offset), r,
                 onCircle(c, i.along, start));
    } else {
        path.lineTo(c);
    }
    path.closeSubpath();
    return path;
}

}  // namespace zuv::ui::chart
