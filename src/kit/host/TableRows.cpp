#include "kit/host/TableRows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "kit/layout/TableGeometry.h"

namespace zuv::kit {
namespace {

// Before the first layout: about a popover's height.
constexpr double kFirstViewport = 600;

const TableRowsContent& rowsOf(const LiveNode& node) {
    return node.view.data().as<TableRowsContent>();
}

std::pair<std::size_t, std::size_t> rowsInSight(const LiveNode& node,
                                                const TableRowsContent& rows) {
    if (!(rows.rowHeight > 0) || rows.rowCount == 0) return {0, 0};
    const double height = node.rows().viewportHeight;
    const double viewport = (height > 0 ? height : kFirstViewport) - tableHeaderHeight(rows);
    const double top = std::max(0.0, node.scrollOffset.y());
    const auto first = static_cast<std::size_t>(std::floor(top / rows.rowHeight));
    const auto last =
        static_cast<std::size_t>(std::ceil((top + std::max(0.0, viewport)) / rows.rowHeight));
    return {std::min(rows.rowCount, first), std::min(rows.rowCount, last)};
}

void choose(LiveNode& node, std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<std::size_t>& selected = node.rows().selectedRows;
    if (rows == selected) return;
    selected = rows;
    LiveHost& host = node.host;
    host.localStateChanged();
    if (auto onSelect = rowsOf(node).onSelect) host.report([onSelect, rows] { onSelect(rows); });
}

// The rows from the anchor to `row`, both included.
void extendTo(LiveNode& node, std::size_t row) {
    RowState& state = node.rows();
    const std::size_t from = std::min(state.anchorRow, row);
    const std::size_t to = std::max(state.anchorRow, row);
    std::vector<std::size_t> range;
    for (std::size_t r = from; r <= to && r < rowsOf(node).rowCount; ++r) range.push_back(r);
    state.cursorRow = row;
    choose(node, range);
}

void chooseOne(LiveNode& node, std::size_t row) {
    RowState& state = node.rows();
    state.anchorRow = state.cursorRow = row;
    choose(node, {row});
}

void pressRow(LiveNode& node, std::size_t row, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        RowState& state = node.rows();
        std::set<std::size_t> chosen(state.selectedRows.begin(), state.selectedRows.end());
        if (!chosen.erase(row)) chosen.insert(row);
        state.anchorRow = state.cursorRow = row;
        return choose(node, {chosen.begin(), chosen.end()});
    }
    if (modifiers & Qt::ShiftModifier) return extendTo(node, row);
    chooseOne(node, row);
}

// Scrolls the rows just far enough that `row` is in sight under the header.
void scrollToRow(LiveNode& node, std::size_t row) {
    const auto& rows = rowsOf(node);
    if (!node.placed || !(rows.rowHeight > 0)) return;
    const double viewport = node.placed->frame.height() - tableHeaderHeight(rows);
    const double top = static_cast<double>(row) * rows.rowHeight;
    double& offset = node.scrollOffset.ry();
    if (top < offset) {
        offset = top;
    } else if (top + rows.rowHeight > offset + viewport) {
        offset = std::max(0.0, top + rows.rowHeight - viewport);
    }
}

// The column whose right edge lies under `point` (frame coordinates) in the
// header: the gap after it, where no header cell takes the press.
std::optional<std::size_t> columnEdgeAt(const PlacedView& placed, QPointF point) {
    const auto& rows = placed.data().as<TableRowsContent>();
    const double y = point.y() - placed.frame.y();
    if (y < 0 || y >= tableHeaderHeight(rows)) return std::nullopt;
    const auto spans = tableColumnSpans(rows, placed.frame);
    const auto order = tableShownOrder(rows);
    const std::size_t lastShown = order.empty() ? 0 : order.back();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const double reach = i != lastShown ? rows.columnSpacing : rows.rowInset;
        const double x = point.x() - spans[i].right();
        if (rows.columns[i].resizable && x >= -1 && x <= std::max(reach, 1.0)) return i;
    }
    return std::nullopt;
}

// The column whose span, with the gap after it, lies under `x` (frame
// coordinates): the nearest at either end.
std::optional<std::size_t> shownColumnAt(const TableRowsContent& rows,
                                         const std::vector<TableColumnSpan>& spans, double x) {
    const auto order = tableShownOrder(rows);
    if (order.empty()) return std::nullopt;
    for (const std::size_t i : order) {
        if (x < spans[i].right() + rows.columnSpacing) return i;
    }
    return order.back();
}

// A press on a column's header: dragged past a few points, the column swaps
// places with each neighbour whose middle the pointer passes; released
// before that, it is a click on the header.
constexpr double kHeaderDragStart = 4;

void pressHeader(LiveNode& node, std::size_t column, double startX, QPointF shift,
                 std::function<void(QPointF)>& follow, std::function<void(QPointF)>& release) {
    auto dragging = std::make_shared<bool>(false);
    std::weak_ptr<const bool> alive = node.alive;
    const std::string id = rowsOf(node).columns[column].id;
    follow = [&node, alive, dragging, id, startX, shift](QPointF hostPoint) {
        if (alive.expired() || !node.placed) return;
        const double x = (hostPoint + shift).x();
        if (!*dragging && std::abs(x - startX) < kHeaderDragStart) return;
        *dragging = true;
        const auto& rows = rowsOf(node);
        const auto spans = tableColumnSpans(rows, node.placed->frame);
        std::vector<std::size_t> order = tableShownOrder(rows);
        auto at = std::find_if(order.begin(), order.end(),
                               [&](std::size_t i) { return rows.columns[i].id == id; });
        if (at == order.end()) return;
        const auto middle = [&spans](std::size_t i) { return spans[i].x + spans[i].width / 2; };
        bool moved = false;
        for (; at + 1 != order.end() && x > middle(*(at + 1)); ++at, moved = true)
            std::iter_swap(at, at + 1);
        for (; at != order.begin() && x < middle(*(at - 1)); --at, moved = true)
            std::iter_swap(at, at - 1);
        if (!moved) return;
        std::vector<std::string>& shown = node.rows().columnOrder.shown;
        shown.clear();
        for (const std::size_t i : order) shown.push_back(rows.columns[i].id);
        node.host.localStateChanged();
    };
    release = [&node, alive, dragging, column](QPointF) {
        if (alive.expired() || *dragging) return;
        if (auto onClick = rowsOf(node).onHeaderClick)
            node.host.report([onClick, column] { onClick(column); });
    };
}

bool sameWidthValues(const TableColumnLayout& a, const TableColumnLayout& b) {
    return a.minWidth == b.minWidth && a.maxWidth == b.maxWidth && a.idealWidth == b.idealWidth &&
           a.resizable == b.resizable;
}

// Follows the pointer from `startX` (frame coordinates) with the column's
// edge; no event: the width is the user's own.
std::function<void(QPointF)> dragColumn(LiveNode& node, const TableColumnLayout& column,
                                        double startWidth, double startX, QPointF shift) {
    return [&node, alive = std::weak_ptr<const bool>(node.alive), id = column.id, startWidth,
            startX, shift](QPointF hostPoint) {
        if (alive.expired()) return;
        const auto& columns = rowsOf(node).columns;
        const auto column = std::find_if(columns.begin(), columns.end(),
                                         [&id](const auto& c) { return c.id == id; });
        if (column == columns.end() || !column->resizable) return;
        const double wanted = startWidth + (hostPoint + shift).x() - startX;
        const double width =
            std::clamp(wanted, column->minWidth, std::max(column->minWidth, column->maxWidth));
        auto& chosenWidths = node.rows().chosenWidths;
        const auto kept = chosenWidths.find(id);
        if (kept != chosenWidths.end() && kept->second.first == width) return;
        chosenWidths[id] = {width, *column};
        node.host.localStateChanged();
    };
}

// The widths the user chose stay while their column does and renders leave
// its width values as they were.
void keepChosenWidths(LiveNode& node, const std::vector<TableColumnLayout>& columns) {
    std::erase_if(node.rows().chosenWidths, [&columns](const auto& chosen) {
        const auto& [id, kept] = chosen;
        return std::none_of(columns.begin(), columns.end(), [&](const TableColumnLayout& column) {
            return column.id == id && sameWidthValues(column, kept.second);
        });
    });
}

// The order the user dragged the columns into stays while the description
// lists the same column ids in the same order.
void keepColumnOrder(LiveNode& node, const std::vector<TableColumnLayout>& columns) {
    auto& order = node.rows().columnOrder;
    const bool same =
        std::equal(order.described.begin(), order.described.end(), columns.begin(), columns.end(),
                   [](const std::string& id, const auto& c) { return id == c.id; });
    if (same) return;
    order.described.clear();
    for (const auto& column : columns) order.described.push_back(column.id);
    order.shown.clear();
}

}  // namespace

View withBuiltRows(LiveNode& node, const View& view) {
    const auto& rows = view.data().as<TableRowsContent>();
    keepChosenWidths(node, rows.columns);
    keepColumnOrder(node, rows.columns);
    const auto [first, last] = rowsInSight(node, rows);
    ViewData data = view.data();
    data.children.clear();
    RowState& state = node.rows();
    if (rows.buildRows && first < last) data.children = rows.buildRows(first, last, state.rowsMemo);
    auto& built = std::get<TableRowsContent>(data.payload);
    built.firstRow = first;
    state.builtRows = {first, last};
    return View(std::make_shared<const ViewData>(std::move(data)));
}

bool rowsOutOfSight(const LiveNode& node) {
    return rowsInSight(node, rowsOf(node)) != node.rows().builtRows;
}

bool adoptSelection(LiveNode& node) {
    const auto& rows = rowsOf(node);
    std::vector<std::size_t>& selected = node.rows().selectedRows;
    std::vector<std::size_t> kept;
    for (const std::size_t row : rows.selection ? *rows.selection : selected) {
        if (row < rows.rowCount) kept.push_back(row);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (kept == selected) return false;
    selected = std::move(kept);
    return true;
}

void pressTable(LiveNode& node, const PlacedView& placed, QPointF point, QPointF shift,
                Qt::KeyboardModifiers modifiers, std::function<void(QPointF)>& follow,
                std::function<void(QPointF)>& release) {
    const auto& rows = placed.data().as<TableRowsContent>();
    const auto spans = tableColumnSpans(rows, placed.frame);
    if (const auto edge = columnEdgeAt(placed, point)) {
        follow = dragColumn(node, rows.columns[*edge], spans[*edge].width, point.x(), shift);
        return;
    }
    const double y =
        point.y() - placed.frame.y() - tableHeaderHeight(rows) + placed.contentOffset.y();
    if (point.y() - placed.frame.y() < tableHeaderHeight(rows)) {
        if (placed.environment->disabled) return;
        if (const auto column = shownColumnAt(rows, spans, point.x()))
            pressHeader(node, *column, point.x(), shift, follow, release);
        return;
    }
    if (!(rows.rowHeight > 0) || y < 0) return;
    const double index = std::floor(y / rows.rowHeight);
    if (index >= static_cast<double>(rows.rowCount)) {
        choose(node, {});
    } else {
        pressRow(node, static_cast<std::size_t>(index), modifiers);
    }
}

bool keyTable(LiveNode& node, int key, Qt::KeyboardModifiers modifiers) {
    if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
    const std::size_t count = rowsOf(node).rowCount;
    if (count == 0) return true;
    const bool down = key == Qt::Key_Down;
    std::size_t row = down ? 0 : count - 1;
    const RowState& state = node.rows();
    if (!state.selectedRows.empty()) {
        const std::size_t from = std::min(state.cursorRow, count - 1);
        row = down ? std::min(from + 1, count - 1) : (from == 0 ? 0 : from - 1);
    }
    scrollToRow(node, row);
    // Shift extends from the anchor; with nothing chosen yet the row starts afresh.
    if ((modifiers & Qt::ShiftModifier) && !state.selectedRows.empty()) {
        extendTo(node, row);
    } else {
        chooseOne(node, row);
    }
    return true;
}

bool onColumnEdge(const HitPath& path, const LiveIndex& index) {
    for (std::size_t i = path.views().size(); i-- > 0;) {
        const PlacedView& view = *path.views()[i];
        if (view.kind() != ViewKind::Table) continue;
        // A header cell under the point takes it.
        if (i + 2 < path.views().size()) return false;
        return index.count(&view.data()) && columnEdgeAt(view, path.points()[i]);
    }
    return false;
}

}  // namespace zuv::kit
