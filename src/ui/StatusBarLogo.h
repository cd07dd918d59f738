#pragma once

// The mark of utils/Logo.h as Qt paths and images.

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QSizeF>

namespace zuv::ui {

// The outline stretched to the rectangle's width and height. The rectangle's
// origin is not added: the path always starts from (0, 0).
QPainterPath logoPath(const QRectF& rect);

// The outline filled (non-zero winding) with `color` in an image of `size`
// points at `scale` pixels per point.
QImage logoImage(QSizeF size, const QColor& color, double scale = 1);

}  // namespace zuv::ui
