#include "kit/paint/ActivityIndicators.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuv::kit {
namespace {

constexpr int kSpokes = 12;
constexpr double kTurnSeconds = 1.0;
constexpr double kSweepSeconds = 1.5;
constexpr double kSweepShare = 0.3;  // of the track's width

// The fraction of a cycle of `period` seconds that `time` has reached.
double phase(double time, double period) {
    if (!std::isfinite(time)) return 0;
    const double turns = time / period;
    return turns - std::floor(turns);
}

}  // namespace

void paintSpinner(QPainter& painter, const QRectF& box, const QColor& spoke, double time) {
    // Like the desktop's spinners, the brightest spoke steps round clockwise.
    const int head = static_cast<int>(phase(time, kTurnSeconds) * kSpokes) % kSpokes;
    const double side = std::min(box.width(), box.height());
    const QPointF centre = box.center();
    painter.save();
    for (int i = 0; i < kSpokes; ++i) {
        // Clockwise from 12 o'clock on screen (y grows downwards).
        const double angle = 2 * std::numbers::pi * i / kSpokes - std::numbers::pi / 2;
        const QPointF dir(std::cos(angle), std::sin(angle));
        const int behind = (head - i + kSpokes) % kSpokes;
        QColor color = spoke;
        color.setAlphaF(spoke.alphaF() * static_cast<float>(1.0 - 0.75 * behind / (kSpokes - 1)));
        painter.setPen(QPen(color, std::max(1.5, side / 10), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + dir * side * 0.25, centre + dir * side * 0.45);
    }
    painter.restore();
}

void paintSweepingBar(QPainter& painter, const QRectF& track, const QColor& trackColor,
                      const QColor& tint, double time) {
    const double radius = track.height() / 2;
    QPainterPath shape;
    shape.addRoundedRect(track, radius, radius);
    const double width = track.width() * kSweepShare;
    const double x = track.x() - width + phase(time, kSweepSeconds) * (track.width() + width);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillPath(shape, trackColor);
    painter.setClipPath(shape, Qt::IntersectClip);
    QPainterPath stretch;
    stretch.addRoundedRect(QRectF(x, track.y(), width, track.height()), radius, radius);
    painter.fillPath(stretch, tint);
    painter.restore();
}

}  // namespace zuv::kit
