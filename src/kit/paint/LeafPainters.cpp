// Views without looks of their own draw nothing; containers draw what they
// hold, lists add row separators, scroll views clip and shift their content.

#include <QPainterPath>
#include <QPen>
#include <vector>

#include "kit/KindEntry.h"
#include "kit/layout/GroupedForm.h"
#include "kit/paint/KindPainters.h"
#include "kit/paint/Painters.h"
#include "kit/paint/Separator.h"

namespace zuv::kit {
namespace {

const QColor kGroupedCard = QColor::fromRgbF(0, 0, 0, 0.04f);

const Environment& envOf(const PlacedView& placed) {
    return *placed.environment;
}

void paintNothing(QPainter&, const PlacedView&) {}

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

}  // namespace

namespace painters {

const KindPainter kNothing{paintNothing};
const KindPainter kChildren{paintChildren};
const KindPainter kRows{paintRows};
const KindPainter kScrollView{paintScrollView};
const KindPainter kNavigationLink{paintNavigationLink};
const KindPainter kDisclosureGroup{paintDisclosureGroup};

}  // namespace painters

}  // namespace zuv::kit
