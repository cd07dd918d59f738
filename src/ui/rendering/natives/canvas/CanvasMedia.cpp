// Images, text and shadows of the canvas.

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

// The records first: Qt's keyword macros must not reach them.
#include "ui/rendering/natives/canvas/CommandPainter.h"

#include "ui/rendering/natives/canvas/CanvasColors.h"

#include "kit/fonts/FontResolver.h"
#include "kit/raster/Layer.h"

#include <QImage>
#include <QPainterPath>
#include <QTextLayout>

namespace zuv::ui::canvas {

namespace {

using view::DrawCommand;

constexpr double kDefaultTextSize = 14;

kit::FontWeight weightOf(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    static constexpr std::array<std::string_view, kit::kFontWeightCount> names{
        "ultralight", "thin", "light", "regular", "medium", "semibold", "bold", "heavy", "black"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return kit::FontWeight(i);
    }
    return kit::FontWeight::Regular;
}

QFont fontOf(const DrawCommand& command) {
    double size = kDefaultTextSize;
    kit::FontWeight weight = kit::FontWeight::Regular;
    if (command.font) {
        size = command.font->size.value_or(kDefaultTextSize);
        if (command.font->weight) weight = weightOf(*command.font->weight);
    }
    if (!std::isfinite(size) || size <= 0) size = kDefaultTextSize;
    return kit::FontResolver::resolve(kit::Font::system(size, weight));
}

Qt::Alignment alignmentOf(const std::optional<std::string>& name) {
    if (name == "center") return Qt::AlignHCenter;
    if (name == "right") return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Lines laid out against the 72 dpi reference, so a point is a canvas unit.
// With no width to fill, the alignment places the lines against the widest.
void layOut(QTextLayout& layout, double width) {
    layout.beginLayout();
    double y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, y});
        y += line.height();
    }
    layout.endLayout();
}

}  // namespace

void drawImage(CommandTarget& target, const DrawCommand& c) {
    if (!c.data) return;
    const QImage image = QImage::fromData(c.data->data(), int(c.data->size()));
    if (image.isNull()) return;
    const QRectF box(c.x.value_or(0), c.y.value_or(0), c.width.value_or(image.width()),
                     c.height.value_or(image.height()));
    target.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    target.painter.drawImage(box, image);
}

void drawText(CommandTarget& target, const DrawCommand& c) {
    if (!c.content) return;
    QString text = QString::fromStdString(*c.content);
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, fontOf(c), kit::FontResolver::referenceDevice());
    QTextOption option(alignmentOf(c.alignment));
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layOut(layout, 1e6);
    double widest = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        widest = std::max(widest, layout.lineAt(i).naturalTextWidth());
    }
    layOut(layout, widest);
    QColor color = Qt::black;
    if (c.fill) {
        if (const auto* hex = std::get_if<std::string>(&c.fill->form)) color = hexColor(*hex);
    }
    target.painter.setPen(color);
    layout.draw(&target.painter, {c.x.value_or(0), c.y.value_or(0)});
}

void drawShadow(CommandTarget& target, const DrawCommand& c) {
    if (!c.points || c.points->empty()) return;
    QPainterPath polygon;
    const auto& points = *c.points;
    if (points.front().size() >= 2) polygon.moveTo(points.front()[0], points.front()[1]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i].size() < 2) continue;
        const QPointF at(points[i][0], points[i][1]);
        if (polygon.elementCount() == 0) {
            polygon.moveTo(at);
        } else {
            polygon.lineTo(at);
        }
    }
    polygon.closeSubpath();
    polygon.setFillRule(Qt::WindingFill);
    const double elevation = std::max(0.0, c.elevation.value_or(5));
    QColor color = c.color ? hexColor(*c.color) : QColor(Qt::black);
    color.setAlphaF(float(std::clamp(c.opacity.value_or(0.3), 0.0, 1.0)));

    // The polygon's mask, blurred, in its colour, moved down by half the
    // elevation; the polygon itself stays clear.
    QPainter& p = target.painter;
    const double sigma = elevation / 2;
    const QRectF reach = polygon.boundingRect()
                             .translated(0, elevation * 0.5)
                             .adjusted(-3 * sigma, -3 * sigma, 3 * sigma, 3 * sigma);
    kit::Layer mask(p, reach);
    if (mask.isEmpty()) return;
    mask.painter().setRenderHint(QPainter::Antialiasing);
    mask.painter().translate(0, elevation * 0.5);
    mask.painter().fillPath(polygon, color);
    mask.finish();
    kit::blurImage(mask.image(), sigma * target.deviceScale);
    mask.composite(1, p.compositionMode());
}

}  // namespace zuv::ui::canvas
