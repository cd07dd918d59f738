#pragma once

// The small chevron of navigation links and disclosure groups: pointing to
// the trailing edge, or down for an open group.

#include <QColor>
#include <QRectF>

class QPainter;

namespace zuv::kit {

void paintChevron(QPainter& painter, const QRectF& box, bool down, const QColor& color);

}  // namespace zuv::kit
