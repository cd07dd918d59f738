#pragma once

#include <QImage>
#include <QPainter>
#include <optional>

#include "kit/values/BlendMode.h"

namespace zuv::kit {

// The Qt composition mode of a separable blend mode; none for hue,
// saturation, color and luminosity, which Qt lacks.
std::optional<QPainter::CompositionMode> compositionModeOf(BlendMode mode);

// Blends `source` (premultiplied) onto `destination` at `at` with one of the
// four non-separable modes, then composites source-over.
void blendNonSeparable(QImage& destination, QPoint at, const QImage& source, BlendMode mode);

// Composites `source` onto `destination` (both premultiplied) with the
// plus-darker mode: the sum of the two colours less one, never below zero,
// and the source shown plainly where the backdrop is transparent.
void blendPlusDarker(QImage& destination, QPoint at, const QImage& source);

}  // namespace zuv::kit
