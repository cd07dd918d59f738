#include "ui/rendering/natives/map/MapPainter.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "kit/Environment.h"
#include "kit/symbols/SymbolPainter.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui::map {
namespace {

constexpr QColor kGround{242, 239, 233};
constexpr double kMarkerRadius = 12;
constexpr double kMarkerLift = 20;  // the balloon's centre above its point
constexpr QColor kControlTint{0, 122, 255};
constexpr QColor kDisabledTint{170, 170, 170};
constexpr double kControlSide = 40;
constexpr double kControlGap = 4;

QRectF controlSlot(QSizeF size, int slot) {
    return {size.width() - kControlSide - 8, 8 + slot * (kControlSide + kControlGap), kControlSide,
            kControlSide};
}

QColor colorOr(const kit::Environment& env, const std::optional<std::string>& text,
               const char* fallback, double opacity = 1) {
    QColor resolved =
        env.resolve(zuvColor(text ? std::string_view(*text) : std::string_view(fallback)));
    if (!text) resolved.setAlphaF(float(resolved.alphaF() * opacity));
    return resolved;
}

QPen strokeOf(const kit::Environment& env, const std::optional<std::string>& stroke,
              std::optional<double> width, double fallbackWidth) {
    const double w =
        width && std::isfinite(*width) ? std::clamp(*width, 0.0, 100.0) : fallbackWidth;
    QPen pen(colorOr(env, stroke, "blue"), w);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    if (w == 0) pen.setStyle(Qt::NoPen);
    return pen;
}

QPolygonF pathOf(const MapCamera& camera, const std::vector<view::MapCoordinate>& coordinates) {
    QPolygonF points;
    points.reserve(qsizetype(coordinates.size()));
    for (const auto& c : coordinates) points << camera.toView({c.latitude, c.longitude});
    return points;
}

std::vector<TileKey> paintTiles(QPainter& painter, const MapCamera& camera,
                                const MapTileSource& tiles, bool imagery) {
    const int z =
        std::clamp(int(std::lround(std::log2(camera.scale() / MapCamera::kTileSize))), 0, 19);
    const int count = 1 << z;
    const double side = camera.scale() / count;  // a tile's side in pixels
    // The world rectangle the view shows, rotation included.
    const QSizeF size = camera.size();
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const QPointF corner : {QPointF(0, 0), QPointF(size.width(), 0), QPointF(0, size.height()),
                                 QPointF(size.width(), size.height())}) {
        const QPointF w = camera.viewToWorld(corner);
        minX = std::min(minX, w.x()), maxX = std::max(maxX, w.x());
        minY = std::min(minY, w.y()), maxY = std::max(maxY, w.y());
    }
    const int fromX = int(std::floor(minX * count)), toX = int(std::floor(maxX * count));
    const int fromY = std::max(0, int(std::floor(minY * count)));
    const int toY = std::min(count - 1, int(std::floor(maxY * count)));
    std::vector<std::pair<double, TileKey>> missing;
    const QPointF middle(size.width() / 2, size.height() / 2);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int ty = fromY; ty <= toY && toX - fromX < 64; ++ty) {
        for (int tx = fromX; tx <= toX; ++tx) {
            const TileKey key{z, ((tx % count) + count) % count, ty, imagery};
            const QPointF origin =
                camera.worldToView(QPointF(double(tx) / count, double(ty) / count));
            if (const QImage* image = tiles.tile(key)) {
                painter.save();
                painter.translate(origin);
                painter.rotate(-camera.heading());
                painter.drawImage(QRectF(0, 0, side + 0.5, side + 0.5), *image);
                painter.restore();
            } else {
                const QPointF centre = origin + QPointF(side / 2, side / 2);
                missing.push_back({QLineF(centre, middle).length(), key});
            }
        }
    }
    painter.restore();
    std::sort(missing.begin(), missing.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TileKey> keys;
    for (const auto& [distance, key] : missing) keys.push_back(key);
    return keys;
}

void paintOverlays(QPainter& painter, const MapCamera& camera, const MapContent& content,
                   const kit::Environment& env) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& circle : content.circles) {
        const QPointF centre = camera.toView({circle.latitude, circle.longitude});
        const double radius =
            std::isfinite(circle.radius)
                ? std::clamp(circle.radius / camera.metresPerPixel(circle.latitude), 0.0, 1e6)
                : 0.0;
        painter.setPen(strokeOf(env, circle.stroke, circle.strokeWidth, 1));
        painter.setBrush(colorOr(env, circle.fill, "blue", 0.2));
        painter.drawEllipse(centre, radius, radius);
    }
    for (const auto& line : content.polylines) {
        painter.setPen(strokeOf(env, line.stroke, line.strokeWidth, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(pathOf(camera, line.coordinates));
    }
    for (const auto& polygon : content.polygons) {
        painter.setPen(strokeOf(env, polygon.stroke, polygon.strokeWidth, 1));
        painter.setBrush(colorOr(env, polygon.fill, "blue", 0.2));
        painter.drawPolygon(pathOf(camera, polygon.coordinates));
    }
}

void paintMarker(QPainter& painter, QPointF at, const view::MapMarkerData& marker,
                 const kit::Environment& env) {
    const QColor tint = colorOr(env, marker.tint, "red");
    const QPointF centre = at - QPointF(0, kMarkerLift);
    QPainterPath balloon;
    balloon.addEllipse(centre, kMarkerRadius, kMarkerRadius);
    QPainterPath tip;
    tip.moveTo(centre + QPointF(-kMarkerRadius * 0.6, kMarkerRadius * 0.7));
    tip.lineTo(at);
    tip.lineTo(centre + QPointF(kMarkerRadius * 0.6, kMarkerRadius * 0.7));
    tip.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(tint);
    painter.drawPath(balloon.united(tip));
    const QRectF inner(centre - QPointF(8, 8), QSizeF(16, 16));
    if (marker.systemImage) {
        kit::paintSymbol(painter, inner, *marker.systemImage, Qt::white);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, 4, 4);
    }
    if (!marker.title || marker.title->empty()) return;
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    const QString title = QString::fromStdString(*marker.title);
    const QRectF box(at.x() - 80, at.y() + 2, 160, 16);
    QPainterPath text;
    text.addText(box.center().x() - QFontMetricsF(font).horizontalAdvance(title) / 2,
                 box.top() + QFontMetricsF(font).ascent(), font, title);
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(text);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawPath(text);
}

QString distanceText(double metres) {
    return metres >= 1000 ? QString::number(metres / 1000) + " km" : QString::number(metres) + " m";
}

void paintScale(QPainter& painter, const MapCamera& camera) {
    const double perPixel = camera.metresPerPixel(camera.centre().latitude);
    // The longest round distance that fits in 100 pixels.
    const double most = perPixel * 100;
    double step = std::pow(10, std::floor(std::log10(most)));
    for (const double factor : {5.0, 2.0, 1.0}) {
        if (step * factor <= most) {
            step *= factor;
            break;
        }
    }
    const double length = step / perPixel;
    const QPointF start(12, camera.size().height() - 24);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.drawLine(start, start + QPointF(length, 0));
    painter.drawLine(start, start - QPointF(0, 5));
    painter.drawLine(start + QPointF(length, 0), start + QPointF(length, -5));
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.drawText(start + QPointF(0, -8), distanceText(step));
}

void paintCompass(QPainter& painter, const MapCamera& camera) {
    const QRectF box = compassRect(camera.size());
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawEllipse(box);
    painter.save();
    painter.translate(box.center());
    painter.rotate(-camera.heading());
    const double r = box.width() / 2 - 5;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(230, 50, 40));
    painter.drawPolygon(QPolygonF({QPointF(0, -r), QPointF(4, 0), QPointF(-4, 0)}));
    painter.setBrush(QColor(120, 120, 120));
    painter.drawPolygon(QPolygonF({QPointF(0, r), QPointF(4, 0), QPointF(-4, 0)}));
    painter.restore();
}

// A disabled button keeps its plate and greys its glyph, as desktop toolbars do.
void paintLocationButton(QPainter& painter, const QRectF& box, bool enabled) {
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(box, 8, 8);
    kit::paintSymbol(painter, box.adjusted(9, 9, -9, -9), "location",
                     enabled ? kControlTint : kDisabledTint);
}

void paintAttribution(QPainter& painter, QSizeF size, const QString& text) {
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QRectF box(size.width() - metrics.horizontalAdvance(text) - 8,
                     size.height() - metrics.height() - 2, metrics.horizontalAdvance(text) + 8,
                     metrics.height() + 2);
    painter.fillRect(box, QColor(255, 255, 255, 190));
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

QRectF compassRect(QSizeF size) {
    return controlSlot(size, 0);
}

QRectF locationButtonRect(QSizeF size, const MapControls& controls) {
    return controlSlot(size, controls.compass ? 1 : 0);
}

std::vector<TileKey> paintMap(QPainter& painter, const MapCamera& camera, const MapContent& content,
                              const MapTileSource& tiles, const MapPaintState& state,
                              const kit::Environment& env) {
    const QRectF whole(QPointF(0, 0), camera.size());
    painter.fillRect(whole, kGround);
    std::vector<TileKey> missing = paintTiles(painter, camera, tiles, state.imagery);
    paintOverlays(painter, camera, content, env);
    for (const auto& marker : content.markers) {
        paintMarker(painter, camera.toView({marker.latitude, marker.longitude}), marker, env);
    }
    if (content.controls.compass) paintCompass(painter, camera);
    if (content.controls.userLocation) {
        paintLocationButton(painter, locationButtonRect(camera.size(), content.controls),
                            state.locationAvailable);
    }
    if (content.controls.scale) paintScale(painter, camera);
    paintAttribution(painter, camera.size(), tiles.config().attribution);
    return missing;
}

}  // namespace zuv::ui::map
