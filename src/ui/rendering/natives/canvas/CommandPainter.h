#pragma once

// Draws one canvas command with a painter whose coordinates are the
// canvas's own (origin top-left, y downwards). Opacity and blend mode are the
// caller's; everything else a command sets stays within it.

#include "protocol/DrawCommand.h"

#include <QPainter>
#include <QPainterPath>

namespace zuv::ui::canvas {

struct CommandTarget {
    QPainter& painter;
    QRectF bounds;           // the whole canvas
    double deviceScale = 1;  // device pixels per canvas point, for blur radii
};

// False when the command was skipped because one of its numbers is not finite.
bool drawCommand(CommandTarget& target, const view::DrawCommand& command);

// Whether every geometric number of the command (nested path steps included)
// is finite.
bool hasFiniteGeometry(const view::DrawCommand& command);

// Kinds drawn beside the shapes (CanvasMedia.cpp).
void drawImage(CommandTarget& target, const view::DrawCommand& command);
void drawText(CommandTarget& target, const view::DrawCommand& command);
void drawShadow(CommandTarget& target, const view::DrawCommand& command);

}  // namespace zuv::ui::canvas
