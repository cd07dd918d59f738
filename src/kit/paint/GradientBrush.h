#pragma once

#include <QBrush>
#include <QRectF>

#include "kit/Contents.h"
#include "kit/Environment.h"

namespace zuv::kit {

// A brush painting the gradient over `rect` (unit points and fractions refer to it).
QBrush gradientBrush(const GradientFill& fill, const QRectF& rect, const Environment& env);

// The brush of a shape fill: the foreground colour, a colour or a gradient.
QBrush fillBrush(const ShapeFill& fill, const QRectF& rect, const Environment& env);

}  // namespace zuv::kit
