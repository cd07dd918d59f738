#pragma once

// What the controls' painters share: bezels, bars and rings, the lines of
// text a control owns, and the faded look of a disabled control.

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <optional>
#include <string>

#include "kit/Environment.h"
#include "kit/paint_context/PaintContext.h"

namespace zuv::kit {

extern const QColor kBezelFill;
extern const QColor kBezelLine;
extern const QColor kTrack;

inline const Environment& envOf(const PlacedView& placed) {
    return *placed.environment;
}
QColor tintOf(const PlacedView& placed);

// One line of text the control owns, aligned in `box`.
void drawLine(QPainter& painter, const std::string& line, const Environment& env, const QRectF& box,
              Alignment alignment, std::optional<Color> color = std::nullopt);

inline constexpr Alignment kLeading{HorizontalAlignment::Leading, VerticalAlignment::Center};

void drawBezel(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
               const QColor& line);

// Disabled controls are drawn faded.
template <void (*paint)(QPainter&, const PlacedView&)>
void faded(QPainter& painter, const PlacedView& placed) {
    if (!envOf(placed).disabled) return paint(painter, placed);
    painter.save();
    painter.setOpacity(painter.opacity() * 0.5);
    paint(painter, placed);
    painter.restore();
}

// Where `value` lies between the bounds, from 0 to 1.
double fraction(double value, double minimum, double maximum);

void paintBar(QPainter& painter, const QRectF& track, double done, const QColor& tint);

// A ring filled clockwise: whole rings from 12 o'clock, open ones (a gauge's
// arc) symmetric about the top with their gap at the bottom.
void paintRing(QPainter& painter, const QRectF& box, double done, const QColor& tint,
               double sweepDegrees);

}  // namespace zuv::kit
