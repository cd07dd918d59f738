#include "ui/StatusBarLogo.h"

#include "utils/Logo.h"

#include <QPainter>

namespace zuv::ui {

QPainterPath logoPath(const QRectF& rect) {
    const double sx = rect.width() / kLogoWidth;
    const double sy = rect.height() / kLogoHeight;
    const auto at = [&](const LogoPoint& p) { return QPointF(p.x * sx, p.y * sy); };
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const LogoStep& step : logoSteps()) {
        switch (step.kind) {
            case LogoStep::Kind::Move:
                path.moveTo(at(step.points[0]));
                break;
            case LogoStep::Kind::Line:
                path.lineTo(at(step.points[0]));
                break;
            case LogoStep::Kind::Curve:
                path.cubicTo(at(step.points[0]), at(step.points[1]), at(step.points[2]));
                break;
            case LogoStep::Kind::Close:
                path.closeSubpath();
                break;
        }
    }
    return path;
}

QImage logoImage(QSizeF size, const QColor& color, double scale) {
    const QSize pixels = (size * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(logoPath(QRectF(QPointF(0, 0), size)), color);
    return image;
}

}  // namespace zuv::ui
