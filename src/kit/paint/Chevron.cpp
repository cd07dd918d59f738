#include "kit/paint/Chevron.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace zuv::kit {

void paintChevron(QPainter& painter, const QRectF& box, bool down, const QColor& color) {
    const QPointF c = box.center();
    const double r = box.width() / 4;
    QPainterPath path;
    if (down) {
        path.moveTo(c + QPointF(-r, -r / 2));
        path.lineTo(c + QPointF(0, r / 2));
        path.lineTo(c + QPointF(r, -r / 2));
    } else {
        path.moveTo(c + QPointF(-r / 2, -r));
        path.lineTo(c + QPointF(r / 2, 0));
        path.lineTo(c + QPointF(-r / 2, r));
    }
    painter.save();
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

}  // namespace zuv::kit
