// Lists and forms are scrolling columns of inset rows, parted by separators
// or, in a grouped form, set on cards. They keep how far they have scrolled.
// Only the rows in sight (and a little around them) are measured and placed:
// the rows above stand in at an estimated height taken from the first rows,
// so a list of thousands costs what its visible rows cost. Rows from a source
// are placed only when the host built them (see host/ListRows); the rows
// layout wanted are noted for it.

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/host/ListRows.h"
#include "kit/layout/GroupedForm.h"
#include "kit/layout/KindLayouts.h"
#include "kit/layout/SourcedRows.h"
#include "kit/paint/Painters.h"
#include "kit/paint/Separator.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
namespace {

constexpr EdgeInsets kRowInsets{kListRowPadding, 8, kListRowPadding, 8};

std::optional<double> rowWidth(std::optional<double> width) {
    if (!width) return width;
    return std::max(0.0, *width - kRowInsets.horizontal());
}

struct RowSample {
    double width = 0;
    double height = 0;  // of the sampled rows, insets included
    std::size_t count = 0;
    bool complete() const { return count == 0 || count == total; }
    std::size_t total = 0;
    double estimate() const { return count == 0 ? 0 : height / static_cast<double>(count); }
    double contentHeight() const {
        return complete() ? height : estimate() * static_cast<double>(total);
    }
};

RowSample sampleRows(LayoutPass& pass, const layouts::SourcedRows& rows,
                     std::optional<double> width, const LayoutScope& scope) {
    RowSample sample;
    sample.total = rows.count();
    sample.count = std::min(sample.total, layouts::kSampledRows);
    for (std::size_t i = 0; i < sample.count; ++i) {
        const QSizeF size = pass.measure(rows.measured(i), {rowWidth(width), std::nullopt}, scope);
        sample.width = std::max(sample.width, size.width() + kRowInsets.horizontal());
        sample.height += size.height() + kRowInsets.vertical();
    }
    return sample;
}

QSizeF measureList(LayoutPass& pass, const ViewData& view, ProposedSize proposal,
                   const LayoutScope& scope) {
    if (proposal.width && proposal.height) return {*proposal.width, *proposal.height};
    const RowSample sample = sampleRows(pass, layouts::SourcedRows(view), proposal.width,
                                        {scope.environment, Axis::Vertical});
    return {proposal.width.value_or(sample.width),
            proposal.height.value_or(sample.contentHeight())};
}

void placeList(LayoutPass& pass, const ViewData& view, ProposedSize, const LayoutScope& outer,
               PlacedView& out) {
    const LayoutScope scope{outer.environment, Axis::Vertical};
    const layouts::SourcedRows rows(view);
    const std::size_t total = rows.count();
    const RowSample sample = sampleRows(pass, rows, out.frame.width(), scope);
    const double viewport = out.frame.height();
    const double scrolled = std::clamp(view.as<RowsContent>().scrolledTo, 0.0,
                                       std::max(0.0, sample.contentHeight() - viewport));
    const double top = scrolled - layouts::kOverscan;
    const double bottom = scrolled + viewport + layouts::kOverscan;
    std::size_t row = 0;
    double y = 0;  // from the top of the content
    if (!sample.complete() && top > 0) {
        row = std::min(total, static_cast<std::size_t>(std::floor(top / sample.estimate())));
        y = static_cast<double>(row) * sample.estimate();
    }
    const std::size_t first = row;
    const ProposedSize offered{rowWidth(out.frame.width()), std::nullopt};
    for (; row < total && (sample.complete() || y < bottom); ++row) {
        const View* built = rows.built(row);
        if (!built) {
            // Not built yet: it holds its estimated place until the host builds it.
            y += sample.estimate();
            continue;
        }
        const QPointF origin(out.frame.x() + kRowInsets.leading,
                             out.frame.y() + y + kRowInsets.top);
        const PlacedView& placed = pass.place(*built, origin, offered, scope, out);
        y += placed.frame.height() + kRowInsets.vertical();
    }
    out.rowsInSight = {first, row};
    y += static_cast<double>(total - row) * sample.estimate();
    out.contentSize = QSizeF(out.frame.width(), y);
}

const QColor kGroupedCard = QColor::fromRgbF(0, 0, 0, 0.04f);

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
    if (placed.kind() == ViewKind::Form && setsRowsOnCards(*placed.environment)) {
        paintCards(painter, placed);
    } else {
        std::vector<const PlacedView*> rows;
        for (const auto& child : placed.children) rows.push_back(&child);
        paintSeparatorsBetween(painter, placed, rows);
    }
    paintChildren(painter, placed);
    painter.restore();
}

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&RowsContent::scrolledTo, node.scrollOffset.y());
}

std::string describeRows(const ViewData& view) {
    const auto& rows = view.as<RowsContent>();
    return rows.scrolledTo != 0 ? Fields().add("scrolledTo", rows.scrolledTo).text()
                                : std::string();
}

constexpr KindLayout kLayout{measureList, placeList};
constexpr KindPainter kPainter{paintRows};
constexpr KindHosting kHosting{.fold = fold,
                               .withRows = withBuiltListRows,
                               .rowsOutOfSight = listRowsOutOfSight,
                               .laidOut = keepRowsInSight};
constexpr KindParts kParts{kLayout, kPainter, nullptr, &kHosting, describeRows};

}  // namespace

const KindParts kListKind = kParts;
const KindParts kFormKind = kParts;

}  // namespace zuv::kit::kinds
