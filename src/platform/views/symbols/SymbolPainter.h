#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <string>

namespace zuv::platform::views {

// Draws the named symbol centred in `rect` in `color`; an unknown name draws nothing.
void paintSymbol(QPainter& painter, const QRectF& rect, const std::string& name,
                 const QColor& color);

}  // namespace zuv::platform::views
