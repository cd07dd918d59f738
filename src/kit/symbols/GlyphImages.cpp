#include "kit/symbols/GlyphImages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "kit/symbols/SymbolTable.h"

namespace zuv::kit {
namespace {

struct GlyphKey {
    char16_t codepoint;
    int width;
    int height;
    int fontPixels;
    int scaleHundredths;
    QRgb color;
    FontWeight weight;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const noexcept {
        std::size_t hash = key.codepoint;
        for (const std::size_t part :
             {std::size_t(key.width), std::size_t(key.height), std::size_t(key.fontPixels),
              std::size_t(key.scaleHundredths), std::size_t(key.color), std::size_t(key.weight)}) {
            hash = hash * 1000003U ^ part;
        }
        return hash;
    }
};

// A few hundred small images at most; emptied whole when full, as the
// symbols in use come back at the next paint.
constexpr std::size_t kMaxGlyphImages = 512;

// How far each weight moves the glyph's outline, as a share of the font's
// pixel size: the font's own strokes are about 0.08 of it wide.
double outlineShift(FontWeight weight) {
    static constexpr std::array<double, kFontWeightCount> kShifts{
        -0.03, -0.022, -0.012, 0, 0.008, 0.016, 0.024, 0.033, 0.042};
    return kShifts[static_cast<std::size_t>(weight)];
}

// The glyph's outline, moved out (heavier) or in (lighter) by `shift` pixels.
QPainterPath weightedGlyph(const QRectF& rect, const QFont& font, const QString& text,
                           double shift) {
    const QFontMetricsF metrics(font);
    const QPointF baseline(
        rect.center().x() - metrics.horizontalAdvance(text) / 2,
        rect.center().y() - (metrics.ascent() + metrics.descent()) / 2 + metrics.ascent());
    QPainterPath glyph;
    glyph.addText(baseline, font, text);
    QPainterPathStroker stroker;
    stroker.setWidth(2 * std::abs(shift));
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath edge = stroker.createStroke(glyph);
    return shift > 0 ? glyph.united(edge) : glyph.subtracted(edge);
}

QImage rasterise(char16_t codepoint, QSize pixels, int fontPixels, double scale,
                 const QColor& color, FontWeight weight) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawGlyph(painter, QRectF(0, 0, pixels.width() / scale, pixels.height() / scale), codepoint,
              fontPixels, color, weight);
    return image;
}

}  // namespace

void drawGlyph(QPainter& painter, const QRectF& rect, char16_t codepoint, int fontPixels,
               const QColor& color, FontWeight weight) {
    QFont font(symbolFontFamily());
    font.setPixelSize(fontPixels);
    const QString text{QChar(codepoint)};
    const double shift = outlineShift(weight) * fontPixels;
    painter.save();
    if (shift == 0) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(rect, Qt::AlignCenter, text);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(weightedGlyph(rect, font, text, shift), color);
    }
    painter.restore();
}

QImage glyphImage(char16_t codepoint, QSize pixels, int fontPixels, double scale,
                  const QColor& color, FontWeight weight) {
    thread_local std::unordered_map<GlyphKey, QImage, GlyphKeyHash> images;
    const GlyphKey key{codepoint,
                       pixels.width(),
                       pixels.height(),
                       fontPixels,
                       static_cast<int>(std::lround(scale * 100)),
                       color.rgba(),
                       weight};
    if (const auto found = images.find(key); found != images.end()) return found->second;
    if (images.size() >= kMaxGlyphImages) images.clear();
    return images.emplace(key, rasterise(codepoint, pixels, fontPixels, scale, color, weight))
        .first->second;
}

}  // namespace zuv::kit
