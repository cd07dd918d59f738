#include "platform/views/symbols/SymbolPainter.h"

#include <QImageReader>
#include <cmath>

#include "platform/views/paint_context/Layer.h"
#include "platform/views/symbols/SymbolTable.h"

namespace zuv::platform::views {
namespace {

void paintGlyph(QPainter& painter, const QRectF& rect, char16_t codepoint, const QColor& color) {
    QFont font(symbolFontFamily());
    // Pixel sizes keep the glyph the size of its frame on any device.
    font.setPixelSize(
        std::max(1, static_cast<int>(std::lround(std::min(rect.width(), rect.height())))));
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, QString(QChar(codepoint)));
    painter.restore();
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

}  // namespace

void paintSymbol(QPainter& painter, const QRectF& rect, const std::string& name,
                 const QColor& color) {
    const auto source = lookupSymbol(name);
    if (!source) return;
    if (source->codepoint != 0) {
        paintGlyph(painter, rect, source->codepoint, color);
    } else {
        paintIcon(painter, rect, source->iconName, color);
    }
}

}  // namespace zuv::platform::views
