#include "kit/symbols/SymbolPainter.h"

#include <QImageReader>
#include <array>
#include <cmath>
#include <string_view>

#include "kit/raster/Layer.h"
#include "kit/symbols/GlyphImages.h"
#include "kit/symbols/SymbolTable.h"

namespace zuv::kit {
namespace {

void paintGlyph(QPainter& painter, const QRectF& rect, char16_t codepoint, const QColor& color,
                FontWeight weight) {
    // Pixel sizes keep the glyph the size of its frame on any device.
    const int fontPixels =
        std::max(1, static_cast<int>(std::lround(std::min(rect.width(), rect.height()))));
    if (painter.transform().type() <= QTransform::TxTranslate) {
        // Unscaled: the cached pixels land on the device grid as drawn.
        const double scale = Layer::deviceScale(painter);
        const QSize pixels(std::max(1, static_cast<int>(std::ceil(rect.width() * scale))),
                           std::max(1, static_cast<int>(std::ceil(rect.height() * scale))));
        painter.drawImage(rect.topLeft(),
                          glyphImage(codepoint, pixels, fontPixels, scale, color, weight));
        return;
    }
    drawGlyph(painter, rect, codepoint, fontPixels, color, weight);
}

// Symbolic icons are drawn as a mask in the text colour, like the font's glyphs.
void paintIcon(QPainter& painter, const QRectF& rect, const char* iconName, const QColor& color) {
    const QString path = adwaitaIconPath(iconName);
    if (path.isEmpty()) return;
    const double scale = Layer::deviceScale(painter);
    const int side =
        std::max(1, static_cast<int>(std::ceil(std::min(rect.width(), rect.height()) * scale)));
    QImageReader reader(path);
    reader.setScaledSize(QSize(side, side));
    QImage mask = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (mask.isNull()) return;
    {
        QPainter tint(&mask);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(mask.rect(), color);
    }
    const double logical = side / scale;
    QRectF target(0, 0, logical, logical);
    target.moveCenter(rect.center());
    painter.drawImage(target, mask);
}

void paintSource(QPainter& painter, const QRectF& rect, const SymbolSource& source,
                 const QColor& color, FontWeight weight) {
    if (source.codepoint != 0) {
        paintGlyph(painter, rect, source.codepoint, color, weight);
    } else {
        paintIcon(painter, rect, source.iconName, color);
    }
}

enum class Enclosure { Circle, Square };

// A name that is a mark inside an enclosure, when the mark has a symbol of its own.
struct Enclosed {
    Enclosure enclosure;
    SymbolSource mark;
};

std::optional<Enclosed> enclosedOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Enclosure>, 4> kSuffixes{{
        {".circle", Enclosure::Circle},
        {".circle.fill", Enclosure::Circle},
        {".square", Enclosure::Square},
        {".square.fill", Enclosure::Square},
    }};
    for (const auto& [suffix, enclosure] : kSuffixes) {
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        if (const auto mark = lookupSymbol(name.substr(0, name.size() - suffix.size())))
            return Enclosed{enclosure, *mark};
    }
    return std::nullopt;
}

// The colours of the symbols that have their own: the whole symbol, or the
// enclosure (the mark is then white).
struct OwnColor {
    std::string_view name;
    QRgb color;
};
constexpr std::array<OwnColor, 16> kOwnColors{{
    {"bolt.fill", 0xffffcc00},
    {"checkmark.circle", 0xff34c759},
    {"checkmark.circle.fill", 0xff34c759},
    {"exclamationmark.triangle", 0xffffcc00},
    {"exclamationmark.triangle.fill", 0xffffcc00},
    {"folder", 0xff1badf8},
    {"folder.fill", 0xff1badf8},
    {"heart.fill", 0xffff3b30},
    {"minus.circle", 0xffff3b30},
    {"plus.circle", 0xff34c759},
    {"plus.circle.fill", 0xff34c759},
    {"star.fill", 0xffffcc00},
    {"sun.max", 0xffffcc00},
    {"sun.max.fill", 0xffffcc00},
    {"xmark.circle", 0xffff3b30},
    {"xmark.circle.fill", 0xffff3b30},
}};

std::optional<QColor> ownColor(std::string_view name) {
    for (const auto& own : kOwnColors) {
        if (own.name == name) return QColor::fromRgba(own.color);
    }
    return std::nullopt;
}

void paintEnclosure(QPainter& painter, const QRectF& rect, Enclosure enclosure,
                    const QColor& color) {
    const double side = std::min(rect.width(), rect.height()) * 0.84;
    QRectF box(0, 0, side, side);
    box.moveCenter(rect.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    if (enclosure == Enclosure::Circle) {
        painter.drawEllipse(box);
    } else {
        painter.drawRoundedRect(box, side * 0.2, side * 0.2);
    }
    painter.restore();
}

QColor faded(QColor color, double factor) {
    color.setAlphaF(static_cast<float>(color.alphaF() * factor));
    return color;
}

}  // namespace

void paintSymbol(QPainter& painter, const QRectF& rect, const std::string& name,
                 const QColor& color, const SymbolStyle& style) {
    const auto source = lookupSymbol(name);
    if (!source) return;
    const SymbolRenderingMode mode = style.mode;
    const auto enclosed = enclosedOf(name);
    const auto own = mode == SymbolRenderingMode::Multicolor ? ownColor(name) : std::nullopt;
    if (!enclosed || mode == SymbolRenderingMode::Monochrome) {
        paintSource(painter, rect, *source, own.value_or(color), style.weight);
        return;
    }
    QColor enclosure = color;
    QColor mark = color;
    switch (mode) {
        case SymbolRenderingMode::Hierarchical:
            enclosure = faded(color, 0.3);
            break;
        case SymbolRenderingMode::Palette:
            enclosure = style.secondary.value_or(faded(color, 0.5));
            break;
        case SymbolRenderingMode::Multicolor:
            enclosure = own.value_or(faded(color, 0.3));
            mark = own ? QColor(Qt::white) : color;
            break;
        case SymbolRenderingMode::Monochrome:
            break;
    }
    paintEnclosure(painter, rect, enclosed->enclosure, enclosure);
    const double markSide = std::min(rect.width(), rect.height()) * 0.6;
    QRectF markRect(0, 0, markSide, markSide);
    markRect.moveCenter(rect.center());
    paintSource(painter, markRect, enclosed->mark, mark, style.weight);
}

}  // namespace zuv::kit
