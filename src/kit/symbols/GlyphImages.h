#pragma once

// Symbol glyphs rasterised once per code point, size, colour and device
// scale, then copied: a list repeats the same few symbols on every row, and
// laying out a glyph costs far more than copying its pixels.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>

#include "kit/values/Font.h"

namespace zuv::kit {

// The glyph centred in `rect`, from the symbol font at `fontPixels`. The font
// has one weight: the others grow or thin its outline in proportion to its size.
void drawGlyph(QPainter& painter, const QRectF& rect, char16_t codepoint, int fontPixels,
               const QColor& color, FontWeight weight);

// The glyph centred in an image of `pixels` device pixels, at its font's
// pixel size `fontPixels` (in logical pixels) and `scale` device pixels per
// logical one.
QImage glyphImage(char16_t codepoint, QSize pixels, int fontPixels, double scale,
                  const QColor& color, FontWeight weight);

}  // namespace zuv::kit
