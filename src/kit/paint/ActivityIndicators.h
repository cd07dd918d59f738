#pragma once

// Busy indicators that move on their own: a spinner of fading spokes turning
// once a second, and a bar with a stretch of tint sweeping across it. Both
// show the moment `time` (seconds); the host repaints them while in sight.

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace zuv::kit {

// How often a busy indicator in sight is drawn anew, in milliseconds.
inline constexpr int kActivityFrameMilliseconds = 33;

void paintSpinner(QPainter& painter, const QRectF& box, const QColor& spoke, double time);
void paintSweepingBar(QPainter& painter, const QRectF& track, const QColor& trackColor,
                      const QColor& tint, double time);

}  // namespace zuv::kit
