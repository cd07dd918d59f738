#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <optional>
#include <string>

#include "kit/Contents.h"
#include "kit/values/Font.h"

namespace zuv::kit {

// How a symbol is drawn, besides its colour.
struct SymbolStyle {
    SymbolRenderingMode mode = SymbolRenderingMode::Monochrome;
    std::optional<QColor> secondary;  // palette's second colour
    FontWeight weight = FontWeight::Regular;
};

// Draws the named symbol centred in `rect`; an unknown name draws nothing.
// Enclosed symbols ("x.circle", "x.square.fill", …) have two layers, the
// enclosure and the mark: monochrome draws both in `color`; hierarchical
// draws the enclosure faded; palette draws it in `secondary` (absent: `color`
// at half strength); multicolour uses the symbol's own colours where it has
// them and `color` elsewhere. The weight thickens or thins the font's strokes.
void paintSymbol(QPainter& painter, const QRectF& rect, const std::string& name,
                 const QColor& color, const SymbolStyle& style = {});

}  // namespace zuv::kit
