#include "platform/views/symbols/GlyphImages.h"

#include <QFont>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/views/symbols/SymbolTable.h"

namespace zuv::platform::views {
namespace {

struct GlyphKey {
    char16_t codepoint;
    int width;
    int height;
    int fontPixels;
    int scaleHundredths;
    QRgb color;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const noexcept {
        std::size_t hash = key.codepoint;
        for (const std::size_t part :
             {std::size_t(key.width), std::size_t(key.height), std::size_t(key.fontPixels),
              std::size_t(key.scaleHundredths), std::size_t(key.color)}) {
            hash = hash * 1000003U ^ part;
        }
        return hash;
    }
};

// A few hundred small images at most; emptied whole when full, as the
// symbols in use come back at the next paint.
constexpr std::size_t kMaxGlyphImages = 512;

QImage rasterise(char16_t codepoint, QSize pixels, int fontPixels, double scale,
                 const QColor& color) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawGlyph(painter, QRectF(0, 0, pixels.width() / scale, pixels.height() / scale), codepoint,
              fontPixels, color);
    return image;
}

}  // namespace

void drawGlyph(QPainter& painter, const QRectF& rect, char16_t codepoint, int fontPixels,
               const QColor& color) {
    QFont font(symbolFontFamily());
    font.setPixelSize(fontPixels);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QString(QChar(codepoint)));
    painter.restore();
}

QImage glyphImage(char16_t codepoint, QSize pixels, int fontPixels, double scale,
                  const QColor& color) {
    thread_local std::unordered_map<GlyphKey, QImage, GlyphKeyHash> images;
    const GlyphKey key{codepoint,
                       pixels.width(),
                       pixels.height(),
                       fontPixels,
                       static_cast<int>(std::lround(scale * 100)),
                       color.rgba()};
    if (const auto found = images.find(key); found != images.end()) return found->second;
    if (images.size() >= kMaxGlyphImages) images.clear();
    return images.emplace(key, rasterise(codepoint, pixels, fontPixels, scale, color))
        .first->second;
}

}  // namespace zuv::platform::views
