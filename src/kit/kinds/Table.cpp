// A table: its header pinned at the top of what is in sight, and under it
// rows of equal height, so the built rows sit at their own index's place and
// the rest of the content is only counted. Every cell is placed in its
// column, at the column's alignment and centred in the row. Under the header
// alternating stripes run over the whole visible height, the selected rows in
// a light tint.
// It keeps the rows chosen, its scroll and the column widths and order the
// user dragged; a press chooses rows or starts a column drag, the arrow keys
// move the choice (see host/TableRows).

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/Description.h"
#include "kit/KindEntry.h"
#include "kit/host/KindHosting.h"
#include "kit/host/RowState.h"
#include "kit/host/TableRows.h"
#include "kit/input/KindHits.h"
#include "kit/layout/KindLayouts.h"
#include "kit/layout/TableGeometry.h"
#include "kit/paint/Painters.h"
#include "kit/values/Describe.h"

namespace zuv::kit::kinds {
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

const QColor kStripe = QColor::fromRgbF(0, 0, 0, 0.035f);
const QColor kHeaderLine = QColor::fromRgbF(0, 0, 0, 0.1f);

// The stripes and selection, then the cells of the rows in sight; the header
// and a line under it on top.
void paintTableRows(QPainter& painter, const PlacedView& placed) {
    const auto& rows = placed.data().as<TableRowsContent>();
    const QRectF frame = placed.frame;
    const double headerHeight = tableHeaderHeight(rows);
    const double top = placed.contentOffset.y();
    painter.save();
    painter.setClipRect(frame, Qt::IntersectClip);
    painter.translate(-placed.contentOffset);
    // In content coordinates, like the rows.
    const QRectF header(frame.x(), frame.y() + top, frame.width(), headerHeight);
    const QRectF body(frame.x(), header.bottom(), frame.width(),
                      std::max(0.0, frame.height() - headerHeight));
    painter.save();
    painter.setClipRect(body, Qt::IntersectClip);
    if (rows.rowHeight > 0) {
        const auto first =
            static_cast<std::size_t>(std::max(0.0, std::floor(top / rows.rowHeight)));
        const auto last = static_cast<std::size_t>(
            std::max(0.0, std::ceil((top + body.height()) / rows.rowHeight)));
        auto band = [&](std::size_t row) {
            return QRectF(frame.x(), body.y() - top + static_cast<double>(row) * rows.rowHeight,
                          frame.width(), rows.rowHeight);
        };
        for (std::size_t row = first; row < last; ++row) {
            if (row % 2 == 1) painter.fillRect(band(row), kStripe);
        }
        const auto& env = *placed.environment;
        QColor selected = env.resolve(env.tintColor());
        selected.setAlphaF(0.25f);
        for (const std::size_t row : rows.selected) {
            if (row >= first && row < last && row < rows.rowCount)
                painter.fillRect(band(row), selected);
        }
    }
    // Rows built beyond the edges wait out of sight.
    for (const auto& child : placed.children) {
        if (!child.slot && child.frame.intersects(body)) paintPlaced(painter, child);
    }
    painter.restore();
    for (const auto& child : placed.children) {
        if (child.slot == SlotName::Header) paintPlaced(painter, child);
    }
    if (headerHeight > 0 && !rows.columns.empty()) {
        painter.fillRect(QRectF(frame.x(), header.bottom() - 1, frame.width(), 1), kHeaderLine);
    }
    painter.restore();
}

void fold(LiveNode& node, ShownEdit& edit) {
    const RowState& state = node.rows();
    edit.fold(&TableRowsContent::selected, state.selectedRows);
    edit.fold(&TableRowsContent::scrolledTo, node.scrollOffset.y());
    std::map<std::string, double> widths;
    for (const auto& [id, chosen] : state.chosenWidths) widths[id] = chosen.first;
    edit.fold(&TableRowsContent::chosenWidths, widths);
    const auto& columns = node.view.data().as<TableRowsContent>().columns;
    std::vector<std::size_t> order;
    for (const std::string& id : state.columnOrder.shown) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&id](const auto& column) { return column.id == id; });
        order.push_back(static_cast<std::size_t>(found - columns.begin()));
    }
    edit.fold(&TableRowsContent::shownOrder, order);
}

// A wanted selection is taken quietly, except by a table just made, whose
// first selection is reported like a choice.
void takeRows(LiveNode& node, bool fresh, std::vector<std::function<void()>>& reports) {
    if (adoptSelection(node) && fresh) {
        if (auto onSelect = node.view.data().as<TableRowsContent>().onSelect) {
            reports.push_back([onSelect, rows = node.rows().selectedRows] { onSelect(rows); });
        }
    }
}

// The rows in sight are those the height shown holds.
void laidOut(LiveNode& node, const PlacedView& placed) {
    node.rows().viewportHeight = placed.frame.height();
}

PressOutcome press(const ControlPress& press) {
    if (press.node) {
        pressTable(*press.node, press.placed, press.point, press.shift, press.modifiers,
                   press.follow, press.release);
    }
    return PressOutcome::Taken;
}

std::string describeTable(const ViewData& view) {
    const auto& table = view.as<TableRowsContent>();
    Fields fields;
    fields.add("rows", static_cast<double>(table.rowCount)).add("rowHeight", table.rowHeight);
    if (table.selection) {
        std::string rows;
        for (const auto row : *table.selection) {
            rows += (rows.empty() ? "" : ",") + std::to_string(row);
        }
        fields.add("selection", "[" + rows + "]");
    }
    return fields.text();
}

constexpr KindLayout kLayout{measureTableRows, placeTableRows};
constexpr KindPainter kPainter{paintTableRows};
constexpr KindHosting kHosting{.fold = fold,
                               .press = press,
                               .key = keyTable,
                               .pressedWhenDisabled = true,
                               .takeRows = takeRows,
                               .withRows = withBuiltRows,
                               .rowsOutOfSight = rowsOutOfSight,
                               .laidOut = laidOut};

}  // namespace

const KindParts kTableKind{kLayout, kPainter, &hits::kSolid, &kHosting, describeTable};

}  // namespace zuv::kit::kinds
