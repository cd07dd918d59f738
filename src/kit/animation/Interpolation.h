#pragma once

// How animated values move between two states: `fraction` 0 gives `from`, 1
// gives `to`; springs may go past either end.

#include <QPointF>
#include <QRectF>

#include "kit/values/Animation.h"
#include "kit/values/Color.h"

namespace zuv::kit {

double interpolate(double from, double to, double fraction);
QPointF interpolate(const QPointF& from, const QPointF& to, double fraction);
QRectF interpolate(const QRectF& from, const QRectF& to, double fraction);
// RGB colours mix per component (clamped to 0…1); two semantic colours of the
// same role mix their alpha; colours that cannot mix switch half way.
Color interpolate(const Color& from, const Color& to, double fraction);

// The animation with non-finite or negative timings made harmless: such
// durations and delays count as 0, springs fall back to their defaults.
Animation sanitizedAnimation(Animation animation);

}  // namespace zuv::kit
