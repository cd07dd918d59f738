#include "kit/paint/ControlDrawing.h"

#include <QPen>
#include <algorithm>

#include "kit/layout/PreparedText.h"

namespace zuv::kit {

const QColor kBezelFill = QColor::fromRgbF(1, 1, 1, 1);
const QColor kBezelLine = QColor::fromRgbF(0, 0, 0, 0.22f);
const QColor kTrack = QColor::fromRgbF(0, 0, 0, 0.12f);

QColor tintOf(const PlacedView& placed) {
    return envOf(placed).resolve(envOf(placed).tintColor());
}

void drawLine(QPainter& painter, const std::string& line, const Environment& env, const QRectF& box,
              Alignment alignment, std::optional<Color> color) {
    if (line.empty()) return;
    TextContent content;
    content.runs.emplace_back();
    content.runs.back().text = line;
    content.runs.back().color = color;
    content.lineLimit = 1;
    const auto prepared = PreparedText::make(content, env, box.width(), std::nullopt);
    const QSizeF size = prepared->size();
    prepared->draw(
        painter,
        QPointF(box.x() + (box.width() - size.width()) * alignmentFraction(alignment.horizontal),
                box.y() + (box.height() - size.height()) * alignmentFraction(alignment.vertical)));
}

void drawBezel(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
               const QColor& line) {
    painter.save();
    painter.setPen(line.alpha() > 0 ? QPen(line, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.restore();
}

double fraction(double value, double minimum, double maximum) {
    if (!(maximum > minimum)) return 0;
    return std::clamp((value - minimum) / (maximum - minimum), 0.0, 1.0);
}

void paintBar(QPainter& painter, const QRectF& track, double done, const QColor& tint) {
    const double radius = track.height() / 2;
    drawBezel(painter, track, radius, kTrack, Qt::transparent);
    if (done > 0)
        drawBezel(painter, QRectF(track.topLeft(), QSizeF(track.width() * done, track.height())),
                  radius, tint, Qt::transparent);
}

void paintRing(QPainter& painter, const QRectF& box, double done, const QColor& tint,
               double sweepDegrees) {
    painter.save();
    const double start = sweepDegrees >= 360 ? 90 : 90 + sweepDegrees / 2;
    const double thickness = std::max(3.0, std::min(box.width(), box.height()) / 10);
    painter.setPen(QPen(kTrack, thickness, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(box, static_cast<int>(start * 16), static_cast<int>(-sweepDegrees * 16));
    if (done > 0) {
        painter.setPen(QPen(tint, thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(box, static_cast<int>(start * 16),
                        static_cast<int>(-sweepDegrees * done * 16));
    }
    painter.restore();
}

}  // namespace zuv::kit
