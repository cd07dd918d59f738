#include "platform/views/host/TableRows.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "platform/views/layout/TableGeometry.h"

namespace zuv::platform::views {
namespace {

// Before the first layout: about a popover's height.
constexpr double kFirstViewport = 600;

const TableRowsContent& rowsOf(const LiveNode& node) {
    return node.view.data().as<TableRowsContent>();
}

std::pair<std::size_t, std::size_t> rowsInSight(const LiveNode& node,
                                                const TableRowsContent& rows) {
    if (!(rows.rowHeight > 0) || rows.rowCount == 0) return {0, 0};
    const double viewport =
        (node.viewportHeight > 0 ? node.viewportHeight : kFirstViewport) - tableHeaderHeight(rows);
    const double top = std::max(0.0, node.scrollOffset.y());
    const auto first = static_cast<std::size_t>(std::floor(top / rows.rowHeight));
    const auto last =
        static_cast<std::size_t>(std::ceil((top + std::max(0.0, viewport)) / rows.rowHeight));
    return {std::min(rows.rowCount, first), std::min(rows.rowCount, last)};
}

void choose(LiveNode& node, std::vector<std::size_t> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows == node.selectedRows) return;
    node.selectedRows = rows;
    LiveHost& host = node.host;
    host.localStateChanged();
    if (auto onSelect = rowsOf(node).onSelect) host.report([onSelect, rows] { onSelect(rows); });
}

void pressRow(LiveNode& node, std::size_t row, Qt::KeyboardModifiers modifiers) {
    const auto& rows = rowsOf(node);
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        std::set<std::size_t> chosen(node.selectedRows.begin(), node.selectedRows.end());
        if (!chosen.erase(row)) chosen.insert(row);
        node.anchorRow = row;
        return choose(node, {chosen.begin(), chosen.end()});
    }
    if (modifiers & Qt::ShiftModifier) {
        const std::size_t from = std::min(node.anchorRow, row);
        const std::size_t to = std::max(node.anchorRow, row);
        std::vector<std::size_t> range;
        for (std::size_t r = from; r <= to && r < rows.rowCount; ++r) range.push_back(r);
        return choose(node, range);
    }
    node.anchorRow = row;
    choose(node, {row});
}

// The column whose right edge lies under `point` (frame coordinates) in the
// header: the gap after it, where no header cell takes the press.
std::optional<std::size_t> columnEdgeAt(const PlacedView& placed, QPointF point) {
    const auto& rows = placed.data().as<TableRowsContent>();
    const double y = point.y() - placed.frame.y();
    if (y < 0 || y >= tableHeaderHeight(rows)) return std::nullopt;
    const auto spans = tableColumnSpans(rows, placed.frame);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const double reach = i + 1 < spans.size() ? rows.columnSpacing : rows.rowInset;
        const double x = point.x() - spans[i].right();
        if (rows.columns[i].resizable && x >= -1 && x <= std::max(reach, 1.0)) return i;
    }
    return std::nullopt;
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
        const auto kept = node.chosenWidths.find(id);
        if (kept != node.chosenWidths.end() && kept->second.first == width) return;
        node.chosenWidths[id] = {width, *column};
        node.host.localStateChanged();
    };
}

// The widths the user chose stay while their column does and renders leave
// its width values as they were.
void keepChosenWidths(LiveNode& node, const std::vector<TableColumnLayout>& columns) {
    std::erase_if(node.chosenWidths, [&columns](const auto& chosen) {
        const auto& [id, kept] = chosen;
        return std::none_of(columns.begin(), columns.end(), [&](const TableColumnLayout& column) {
            return column.id == id && sameWidthValues(column, kept.second);
        });
    });
}

}  // namespace

View withBuiltRows(LiveNode& node, const View& view) {
    const auto& rows = view.data().as<TableRowsContent>();
    keepChosenWidths(node, rows.columns);
    const auto [first, last] = rowsInSight(node, rows);
    ViewData data = view.data();
    data.children.clear();
    if (rows.buildRows && first < last) data.children = rows.buildRows(first, last, node.rowsMemo);
    auto& built = std::get<TableRowsContent>(data.payload);
    built.firstRow = first;
    node.builtRows = {first, last};
    return View(std::make_shared<const ViewData>(std::move(data)));
}

bool rowsOutOfSight(const LiveNode& node) {
    return rowsInSight(node, rowsOf(node)) != node.builtRows;
}

bool adoptSelection(LiveNode& node) {
    const auto& rows = rowsOf(node);
    std::vector<std::size_t> kept;
    for (const std::size_t row : rows.selection ? *rows.selection : node.selectedRows) {
        if (row < rows.rowCount) kept.push_back(row);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    if (kept == node.selectedRows) return false;
    node.selectedRows = std::move(kept);
    return true;
}

std::function<void(QPointF)> pressTable(LiveNode& node, const PlacedView& placed, QPointF point,
                                        QPointF shift, Qt::KeyboardModifiers modifiers) {
    const auto& rows = placed.data().as<TableRowsContent>();
    if (const auto edge = columnEdgeAt(placed, point)) {
        const auto spans = tableColumnSpans(rows, placed.frame);
        return dragColumn(node, rows.columns[*edge], spans[*edge].width, point.x(), shift);
    }
    const double y =
        point.y() - placed.frame.y() - tableHeaderHeight(rows) + placed.contentOffset.y();
    if (!(rows.rowHeight > 0) || point.y() - placed.frame.y() < tableHeaderHeight(rows) || y < 0) {
        return {};
    }
    const double index = std::floor(y / rows.rowHeight);
    if (index >= static_cast<double>(rows.rowCount)) {
        choose(node, {});
    } else {
        pressRow(node, static_cast<std::size_t>(index), modifiers);
    }
    return {};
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

}  // namespace zuv::platform::views
