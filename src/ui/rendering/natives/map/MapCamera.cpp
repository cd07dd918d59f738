#include "ui/rendering/natives/map/MapCamera.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace zuv::ui::map {
namespace {

constexpr double kEarthCircumference = 40'075'016.686;  // metres at the equator
constexpr double kDefaultSpan = 0.1;

double clampedLatitude(double latitude) {
    return std::clamp(std::isfinite(latitude) ? latitude : 0.0, -MapCamera::kMaxLatitude,
                      MapCamera::kMaxLatitude);
}

double wrapped(double x) {
    return x - std::floor(x);
}

}  // namespace

QPointF MapCamera::world(GeoPoint point) {
    const double longitude = std::isfinite(point.longitude) ? point.longitude : 0.0;
    const double phi = clampedLatitude(point.latitude) * M_PI / 180;
    const double y = (1 - std::log(std::tan(phi) + 1 / std::cos(phi)) / M_PI) / 2;
    return {(longitude + 180) / 360, y};
}

GeoPoint MapCamera::geo(QPointF world) {
    const double n = M_PI * (1 - 2 * world.y());
    return {std::atan(std::sinh(n)) * 180 / M_PI, world.x() * 360 - 180};
}

MapCamera MapCamera::showing(GeoPoint centre, double span, QSizeF size) {
    if (!(span > 0) || !std::isfinite(span)) span = kDefaultSpan;
    span = std::min(span, 180.0);
    MapCamera camera;
    camera.size_ = size;
    camera.centre_ = world(centre);
    camera.centre_.setX(wrapped(camera.centre_.x()));
    const double lat = clampedLatitude(centre.latitude);
    const double worldWidth = span / 360;
    // Mercator stretches the half nearer its pole more: the larger half decides.
    const double y = world({lat, 0}).y();
    const double worldHeight =
        2 * std::max(y - world({lat + span / 2, 0}).y(), world({lat - span / 2, 0}).y() - y);
    const double byWidth = size.width() > 0 ? size.width() / worldWidth : kMaxScale;
    const double byHeight =
        worldHeight > 0 && size.height() > 0 ? size.height() / worldHeight : byWidth;
    camera.scale_ = std::clamp(std::min(byWidth, byHeight), kMinScale, kMaxScale);
    return camera;
}

QPointF MapCamera::worldToView(QPointF point) const {
    // The nearest copy of the point east or west of the centre.
    double dx = point.x() - centre_.x();
    dx -= std::round(dx);
    const QPointF offset(dx * scale_, (point.y() - centre_.y()) * scale_);
    return QTransform().rotate(-heading_).map(offset) +
           QPointF(size_.width() / 2, size_.height() / 2);
}

QPointF MapCamera::toView(GeoPoint point) const {
    return worldToView(world(point));
}

QPointF MapCamera::viewToWorld(QPointF view) const {
    const QPointF offset =
        QTransform().rotate(heading_).map(view - QPointF(size_.width() / 2, size_.height() / 2));
    return centre_ + offset / scale_;
}

double MapCamera::metresPerPixel(double latitude) const {
    return kEarthCircumference * std::cos(clampedLatitude(latitude) * M_PI / 180) / scale_;
}

void MapCamera::centreOn(GeoPoint point) {
    centre_ = world(point);
    centre_.setX(wrapped(centre_.x()));
}

void MapCamera::pan(QPointF delta) {
    if (!std::isfinite(delta.x()) || !std::isfinite(delta.y())) return;
    const QPointF moved = QTransform().rotate(heading_).map(delta) / scale_;
    centre_ = {wrapped(centre_.x() - moved.x()), std::clamp(centre_.y() - moved.y(), 0.0, 1.0)};
}

void MapCamera::zoom(double factor, QPointF anchor) {
    if (!(factor > 0) || !std::isfinite(factor)) return;
    const QPointF before = viewToWorld(anchor);
    scale_ = std::clamp(scale_ * factor, kMinScale, kMaxScale);
    const QPointF after = viewToWorld(anchor);
    centre_ = {wrapped(centre_.x() + before.x() - after.x()),
               std::clamp(centre_.y() + before.y() - after.y(), 0.0, 1.0)};
}

void MapCamera::rotate(double degrees) {
    if (!std::isfinite(degrees)) return;
    heading_ = std::fmod(heading_ + degrees + 360, 360);
}

}  // namespace zuv::ui::map
