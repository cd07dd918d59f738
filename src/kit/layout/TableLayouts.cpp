// A table: its header pinned at the top of what is in sight, and under it
// rows of equal height, so the built rows sit at their own index's place and
// the rest of the content is only counted. Every cell is placed in its
// column, at the column's alignment and centred in the row.

#include <algorithm>

#include "kit/layout/KindLayouts.h"
#include "kit/layout/TableGeometry.h"

namespace zuv::kit::layouts {
namespace {

constexpr double kIdealWidth = 100;

double rowHeightOf(const TableRowsContent& rows) {
    return rows.rowHeight > 0 ? rows.rowHeight : 0;
}

double contentHeight(const TableRowsContent& rows) {
    return tableHeaderHeight(rows) + rowHeightOf(rows) * static_cast<double>(rows.rowCount);
}

QSizeF measureTableRows(LayoutPass&, const ViewData& view, ProposedSize proposal,
                        const LayoutScope&) {
    const auto& rows = view.as<TableRowsContent>();
    return {proposal.width.value_or(kIdealWidth), proposal.height.value_or(contentHeight(rows))};
}

// One row's cells in their columns, without asking the row itself.
void placeRow(LayoutPass& pass, const View& row, const QRectF& band,
              const std::vector<TableColumnSpan>& spans, const TableRowsContent& rows,
              const LayoutScope& scope, PlacedView& out, std::optional<SlotName> slot) {
    PlacedView& placed = out.children.emplace_back();
    placed.view = row;
    placed.slot = slot;
    placed.frame = band;
    placed.environment = pass.shared(scope.environment);
    const auto& cells = row.data().children;
    const std::size_t count = std::min(cells.size(), spans.size());
    placed.children.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QRectF column(spans[i].x, band.y(), spans[i].width, band.height());
        const ProposedSize offered{column.width(), column.height()};
        const QSizeF size = pass.measure(cells[i], offered, scope);
        const Alignment alignment{rows.columns[i].alignment, VerticalAlignment::Center};
        pass.place(cells[i], alignedOrigin(column, size, alignment), offered, scope, placed);
    }
}

void placeTableRows(LayoutPass& pass, const ViewData& view, ProposedSize, const LayoutScope& outer,
                    PlacedView& out) {
    const auto& rows = view.as<TableRowsContent>();
    const double height = rowHeightOf(rows);
    const double headerHeight = tableHeaderHeight(rows);
    const LayoutScope scope{outer.environment, Axis::Horizontal};
    const auto spans = tableColumnSpans(rows, out.frame);
    out.contentSize = QSizeF(out.frame.width(), contentHeight(rows));
    // Content coordinates: the header rides along with the scroll so that it
    // stays in sight.
    const double scrolled =
        std::clamp(rows.scrolledTo, 0.0, std::max(0.0, contentHeight(rows) - out.frame.height()));
    if (const View* header = view.slot(SlotName::Header)) {
        const QRectF band(out.frame.x(), out.frame.y() + scrolled, out.frame.width(), headerHeight);
        placeRow(pass, *header, band, spans, rows, scope, out, SlotName::Header);
    }
    double row = static_cast<double>(rows.firstRow);
    for (const auto& child : view.children) {
        const QRectF band(out.frame.x(), out.frame.y() + headerHeight + row * height,
                          out.frame.width(), height);
        placeRow(pass, child, band, spans, rows, scope, out, std::nullopt);
        row += 1;
    }
}

}  // namespace

const KindLayout kTableRows{measureTableRows, placeTableRows};

}  // namespace zuv::kit::layouts
