#pragma once

// One drawing pass of a canvas: the commands are painted in order into a
// layer image that covers only the visible part of the canvas, which then goes
// onto the target. The layer keeps blend modes such as "clear" or "copy" from
// reaching what lies behind the canvas.

#include <optional>
#include <vector>

#include "protocol/DrawCommand.h"

#include <QColor>
#include <QPainter>

namespace zuv::ui::canvas {

// `rect` is the canvas in the target's coordinates.
void paintCanvas(QPainter& target, const QRectF& rect, const std::optional<QColor>& background,
                 const std::vector<view::DrawCommand>& commands);

}  // namespace zuv::ui::canvas
