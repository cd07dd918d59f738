// Leaves draw themselves; containers draw what they hold, lists add row
// separators, scroll views clip and shift their content.

#include <QPainterPath>
#include <QPen>
#include <array>
#include <cmath>
#include <vector>

#include "kit/KindEntry.h"
#include "kit/layout/GroupedForm.h"
#include "kit/layout/PreparedText.h"
#include "kit/paint/GradientBrush.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"
#include "kit/raster/Layer.h"
#include "kit/symbols/SymbolPainter.h"

namespace zuv::kit {
namespace {

const QColor kSeparator = QColor::fromRgbF(0, 0, 0, 0.1f);
const QColor kGroupedCard = QColor::fromRgbF(0, 0, 0, 0.04f);

const Environment& envOf(const PlacedView& placed) {
    return *placed.environment;
}

void paintNothing(QPainter&, const PlacedView&) {}

void paintText(QPainter& painter, const PlacedView& placed) {
    if (!placed.prepared) return;
    static_cast<const PreparedText&>(*placed.prepared).draw(painter, placed.frame.topLeft());
}

// Text may run past its frame.
QRectF textReach(const PlacedView& placed, const QRectF& bounds, const QRectF& held) {
    if (!placed.prepared) return unitedBounds(bounds, held);
    const auto& text = static_cast<const PreparedText&>(*placed.prepared);
    return unitedBounds(unitedBounds(bounds, QRectF(placed.frame.topLeft(), text.size())), held);
}

void paintImage(QPainter& painter, const PlacedView& placed) {
    const auto& image = placed.data().as<ImageContent>();
    if (!image.symbolName.empty()) {
        paintSymbol(painter, placed.frame, image.symbolName,
                    envOf(placed).resolve(envOf(placed).foregroundColor()),
                    {.mode = image.symbolRenderingMode.value_or(SymbolRenderingMode::Monochrome),
                     .secondary = std::nullopt,
                     .weight = image.symbolWeight.value_or(FontWeight::Regular)});
        return;
    }
    if (!image.picture || image.picture->isNull()) return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image.interpolation);
    painter.drawImage(placed.frame, *image.picture);
    painter.restore();
}

void paintColor(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, envOf(placed).resolve(placed.data().as<ColorContent>().color));
}

void paintGradient(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, gradientBrush(placed.data().as<GradientContent>().fill,
                                                 placed.frame, envOf(placed)));
}

void paintShape(QPainter& painter, const PlacedView& placed) {
    const auto& content = placed.data().as<ShapeContent>();
    const Environment& env = envOf(placed);
    const QRectF& frame = placed.frame;
    const bool rotated = content.rotationDegrees != 0;
    if (rotated) {
        painter.save();
        painter.translate(frame.center());
        painter.rotate(content.rotationDegrees);
        painter.translate(-frame.center());
    }
    const QPainterPath outline = content.shape.path(frame);
    if (content.fill) painter.fillPath(outline, fillBrush(*content.fill, frame, env));
    if (content.stroke && content.stroke->width > 0) {
        QPen pen(env.resolve(content.stroke->color.value_or(env.foregroundColor())),
                 content.stroke->width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(trimmedPath(outline, content.trimFrom, content.trimTo), pen);
    }
    if (rotated) painter.restore();
}

void paintDivider(QPainter& painter, const PlacedView& placed) {
    painter.fillRect(placed.frame, kSeparator);
}

void paintSeparatorsBetween(QPainter& painter, const PlacedView& rows,
                            const std::vector<const PlacedView*>& shown) {
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
        const double y = (shown[i]->frame.bottom() + shown[i + 1]->frame.top()) / 2;
        painter.fillRect(QRectF(rows.frame.x() + 8, y - 0.5, rows.frame.width() - 16, 1),
                         kSeparator);
    }
}

// One rounded card under `shown`, reaching `padding` above and below them.
void paintCard(QPainter& painter, const PlacedView& form,
               const std::vector<const PlacedView*>& shown, double padding) {
    if (shown.empty()) return;
    const QRectF card(QPointF(form.frame.x() + 4, shown.front()->frame.top() - padding),
                      QPointF(form.frame.right() - 4, shown.back()->frame.bottom() + padding));
    painter.setPen(kSeparator);
    painter.setBrush(kGroupedCard);
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    paintSeparatorsBetween(painter, form, shown);
}

// The section a row shows, through the wrappers around it.
const PlacedView* sectionIn(const PlacedView& row) {
    const PlacedView* view = &row;
    while (isWrapper(view->kind()) && view->children.size() == 1) view = &view->children.front();
    return view->kind() == ViewKind::Section ? view : nullptr;
}

// Runs of rows outside sections share a card; a section's rows sit on one of
// their own, its header and footer outside it.
void paintCards(QPainter& painter, const PlacedView& form) {
    std::vector<const PlacedView*> run;
    for (const auto& row : form.children) {
        const PlacedView* section = sectionIn(row);
        if (!section) {
            run.push_back(&row);
            continue;
        }
        paintCard(painter, form, run, kListRowPadding);
        run.clear();
        std::vector<const PlacedView*> rows;
        for (const auto& part : section->children) {
            if (!part.slot) rows.push_back(&part);
        }
        paintCard(painter, form, rows, kGroupedCardPadding);
    }
    paintCard(painter, form, run, kListRowPadding);
}

void paintRows(QPainter& painter, const PlacedView& placed) {
    painter.save();
    painter.setClipRect(placed.frame, Qt::IntersectClip);
    painter.translate(-placed.contentOffset);
    if (placed.kind() == ViewKind::Form && setsRowsOnCards(envOf(placed))) {
        paintCards(painter, placed);
    } else {
        std::vector<const PlacedView*> rows;
        for (const auto& child : placed.children) rows.push_back(&child);
        paintSeparatorsBetween(painter, placed, rows);
    }
    paintChildren(painter, placed);
    painter.restore();
}

void paintScrollView(QPainter& painter, const PlacedView& placed) {
    painter.save();
    painter.setClipRect(placed.frame, Qt::IntersectClip);
    painter.save();
    painter.translate(-placed.contentOffset);
    paintChildren(painter, placed);
    painter.restore();
    // A thin indicator along each axis that scrolls where the content is
    // longer than the view: by the trailing edge, or by the bottom one.
    const auto& scroll = placed.data().as<ScrollContent>();
    const QRectF& frame = placed.frame;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.3f));
    for (const bool vertical : {true, false}) {
        const double shown = vertical ? frame.height() : frame.width();
        const double length = vertical ? placed.contentSize.height() : placed.contentSize.width();
        const bool scrolls = vertical ? scroll.axes.vertical : scroll.axes.horizontal;
        if (!scroll.showsIndicators || !scrolls || !(length > shown)) continue;
        const double offset = vertical ? placed.contentOffset.y() : placed.contentOffset.x();
        const double start = shown * offset / length, extent = shown * shown / length;
        painter.drawRoundedRect(vertical ? QRectF(frame.right() - 5, frame.y() + start, 3, extent)
                                         : QRectF(frame.x() + start, frame.bottom() - 5, extent, 3),
                                1.5, 1.5);
    }
    painter.restore();
}

void paintChevron(QPainter& painter, const QRectF& box, bool down, const QColor& color) {
    const QPointF c = box.center();
    const double r = box.width() / 4;
    QPainterPath path;
    if (down) {
        path.moveTo(c + QPointF(-r, -r / 2));
        path.lineTo(c + QPointF(0, r / 2));
        path.lineTo(c + QPointF(r, -r / 2));
    } else {
        path.moveTo(c + QPointF(-r / 2, -r));
        path.lineTo(c + QPointF(r / 2, 0));
        path.lineTo(c + QPointF(-r / 2, r));
    }
    painter.save();
    painter.setPen(QPen(color, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void paintNavigationLink(QPainter& painter, const PlacedView& placed) {
    const QRectF box(placed.frame.right() - 12, placed.frame.center().y() - 6, 12, 12);
    paintChevron(painter, box, false, envOf(placed).resolve(Color::secondary()));
    paintChildren(painter, placed);
}

void paintDisclosureGroup(QPainter& painter, const PlacedView& placed) {
    const bool expanded = placed.data().as<DisclosureContent>().expanded;
    const PlacedView* label = placed.children.empty() ? nullptr : &placed.children.front();
    const double rowCenter = label ? label->frame.center().y() : placed.frame.y() + 6;
    paintChevron(painter, QRectF(placed.frame.x(), rowCenter - 6, 12, 12), expanded,
                 envOf(placed).resolve(Color::secondary()));
    paintChildren(painter, placed);
}

void paintNative(QPainter& painter, const PlacedView& placed) {
    const auto& native = placed.data().as<NativeContent>();
    if (native.drawing) {
        painter.save();
        painter.setClipRect(placed.frame, Qt::IntersectClip);
        native.drawing->paint(painter, placed.frame, envOf(placed));
        paintChildren(painter, placed);
        painter.restore();
        return;
    }
    // The host puts a native widget here; until then a quiet placeholder.
    painter.fillRect(placed.frame, QColor::fromRgbF(0, 0, 0, 0.05f));
}

QColor materialColor(Material material) {
    static constexpr std::array<float, 13> lightness{0.94f, 0.96f, 0.97f, 0.92f, 0.95f, 0.2f, 0.97f,
                                                     0.93f, 1.0f,  0.9f,  0.88f, 0.93f, 0.45f};
    const float l = lightness[static_cast<std::size_t>(material)];
    return material == Material::Selection ? QColor::fromRgbF(0, 0.478f, 1, 0.35f)
                                           : QColor::fromRgbF(l, l, l, 0.82f);
}

// How far a material blurs what lies below it, in points.
constexpr double kMaterialBlurRadius = 24;

// What the window already drew under `area` (device pixels), blurred and drawn
// back. Only an image device can be read; elsewhere the tint stands alone.
void blurWhatLiesBelow(QPainter& painter, const QRect& area) {
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image) return;
    const QImage& target = *static_cast<const QImage*>(device);
    const QRect shown = area & target.rect();
    if (shown.isEmpty()) return;
    const double sigma = kMaterialBlurRadius * Layer::deviceScale(painter) / 2;
    // Read around the area too, so its edges blur with their surroundings, not with nothing.
    const int margin = static_cast<int>(std::ceil(3 * sigma));
    const QRect source = shown.adjusted(-margin, -margin, margin, margin) & target.rect();
    QImage below = target.copy(source);
    below.setDevicePixelRatio(1);
    blurImage(below, sigma);
    painter.save();
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(shown.topLeft(), below, shown.translated(-source.topLeft()));
    painter.restore();
}

void paintVisualEffect(QPainter& painter, const PlacedView& placed) {
    const auto& effect = placed.data().as<VisualEffectContent>();
    QColor color = materialColor(effect.material);
    if (effect.emphasized) color.setAlphaF(std::min(1.0f, color.alphaF() + 0.1f));
    const double radius = effect.cornerRadius.value_or(0);
    QPainterPath outline;
    outline.addRoundedRect(placed.frame, radius, radius);
    painter.save();
    painter.setClipPath(outline, Qt::IntersectClip);
    if (effect.withinWindow) {
        blurWhatLiesBelow(painter, painter.worldTransform().mapRect(placed.frame).toAlignedRect());
    }
    painter.fillPath(outline, color);
    painter.restore();
}

}  // namespace

namespace painters {

const KindPainter kNothing{paintNothing};
const KindPainter kChildren{paintChildren};
const KindPainter kText{paintText, textReach};
const KindPainter kImage{paintImage};
const KindPainter kColor{paintColor};
const KindPainter kShape{paintShape};
const KindPainter kGradient{paintGradient};
const KindPainter kDivider{paintDivider};
const KindPainter kRows{paintRows};
const KindPainter kScrollView{paintScrollView};
const KindPainter kNavigationLink{paintNavigationLink};
const KindPainter kDisclosureGroup{paintDisclosureGroup};
const KindPainter kNative{paintNative};
const KindPainter kVisualEffect{paintVisualEffect};

}  // namespace painters

}  // namespace zuv::kit
