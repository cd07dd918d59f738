#include "platform/views/host/TableRows.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zuv::platform::views {
namespace {

// Built beyond each edge, so a small scroll finds its rows ready.
constexpr std::size_t kSpareRows = 4;
// Before the first layout: about a popover's height.
constexpr double kFirstViewport = 600;

const TableRowsContent& rowsOf(const LiveNode& node) {
    return node.view.data().as<TableRowsContent>();
}

std::pair<std::size_t, std::size_t> rowsInSight(const LiveNode& node,
                                                const TableRowsContent& rows) {
    if (!(rows.rowHeight > 0) || rows.rowCount == 0) return {0, 0};
    const double viewport = node.viewportHeight > 0 ? node.viewportHeight : kFirstViewport;
    const double top = std::max(0.0, node.scrollOffset.y());
    const auto first = static_cast<std::size_t>(std::floor(top / rows.rowHeight));
    const auto last = static_cast<std::size_t>(std::ceil((top + viewport) / rows.rowHeight));
    return {std::min(rows.rowCount, first > kSpareRows ? first - kSpareRows : 0),
            std::min(rows.rowCount, last + kSpareRows)};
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

}  // namespace

View withBuiltRows(LiveNode& node, const View& view) {
    const auto& rows = view.data().as<TableRowsContent>();
    const auto [first, last] = rowsInSight(node, rows);
    ViewData data = view.data();
    data.children.clear();
    if (rows.rowAt) {
        data.children.reserve(last - first);
        for (std::size_t row = first; row < last; ++row) data.children.push_back(rows.rowAt(row));
    }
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

void pressTableRow(LiveNode& node, const PlacedView& placed, QPointF point,
                   Qt::KeyboardModifiers modifiers) {
    const auto& rows = rowsOf(node);
    const double y = point.y() - placed.frame.y() + placed.contentOffset.y();
    if (!(rows.rowHeight > 0) || y < 0) return;
    const double index = std::floor(y / rows.rowHeight);
    if (index >= static_cast<double>(rows.rowCount)) return choose(node, {});
    const auto row = static_cast<std::size_t>(index);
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

}  // namespace zuv::platform::views
