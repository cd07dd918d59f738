#pragma once

// Gradient fills of the canvas: linear, two-circle radial and sweep, painted
// into an area in canvas coordinates (the whole canvas, or a shape's bounding
// box while the shape clips).

#include <vector>

#include "protocol/DrawCommandValues.h"

#include <QColor>
#include <QPainter>

namespace zuv::ui::canvas {

void fillWithGradient(QPainter& painter, const view::GradientConfig& gradient, const QRectF& area);

// 360 wedges about the centre, each one colour of the gradient.
void drawSweepGradient(QPainter& painter, const view::GradientConfig& gradient, const QRectF& area);

// The colour at `t` between the colours at `stops`; the last segment's blend
// runs on beyond the last stop (channels are limited only when the colour is
// made).
QColor interpolateColor(const std::vector<QColor>& colors, const std::vector<double>& stops,
                        double t);

}  // namespace zuv::ui::canvas
