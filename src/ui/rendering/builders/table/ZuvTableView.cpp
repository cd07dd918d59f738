#include "ui/rendering/builders/table/ZuvTableView.h"

#include <limits>
#include <memory>
#include <utility>

#include "ui/rendering/builders/table/TableCells.h"
#include "ui/rendering/builders/table/TableColumns.h"
#include "ui/rendering/builders/table/TableRowCache.h"
#include "utils/DebugPrint.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

constexpr double kRowHeight = 28;

// The table takes clicks on the header itself, where a drag moves the column.
kit::View headerCell(const TableColumn& column) {
    std::vector<kit::View> parts{kit::text(column.title)};
    if (column.sortAscending) {
        parts.push_back(kit::spacer(0));
        parts.push_back(kit::symbol(*column.sortAscending ? "chevron.up" : "chevron.down"));
    }
    kit::FlexibleFrame fill;
    fill.maxWidth = std::numeric_limits<double>::infinity();
    fill.alignment = {column.layout.alignment, kit::VerticalAlignment::Center};
    kit::EnvironmentPatch quiet;
    quiet.font = kit::Font::textStyle(kit::TextStyle::Subheadline);
    return kit::hstack(std::move(parts), kit::VerticalAlignment::Center, 4)
        .frame(fill)
        .tooltip(column.title)
        .environment(quiet)
        .withId(column.id);
}

kit::View header(const std::vector<TableColumn>& columns) {
    std::vector<kit::View> cells;
    cells.reserve(columns.size());
    for (const auto& column : columns) cells.push_back(headerCell(column));
    return kit::zstack(std::move(cells));
}

}  // namespace

kit::View ZuvTableView::body() const {
    const view::Props& p = *node->props;
    auto cells = std::make_shared<const TableCells>(node, tableColumns(p));
    if (!cells->fillsItsRows()) {
        debugPrint("Table", node->id, "has", cells->cellCount(), "cells for", cells->rowCount(),
                   "rows; missing cells are empty and extra ones unused");
    }

    kit::TableRowsContent rows;
    for (const auto& column : cells->columns()) rows.columns.push_back(column.layout);
    rows.rowCount = cells->rowCount();
    rows.rowHeight = kRowHeight;
    rows.buildRows = [cells, onEvent = onEvent](std::size_t first, std::size_t last,
                                                std::shared_ptr<kit::TableRowsMemo>& memo) {
        return TableRowCache::in(memo).rows(*cells, first, last, onEvent);
    };
    if (const auto* wanted = p.tableSelection()) rows.selection = cells->rowsOf(*wanted);
    rows.onSelect = [cells, onEvent = onEvent,
                     nodeId = node->id](const std::vector<std::size_t>& chosen) {
        sendEvent(onEvent, nodeId, "selection:" + cells->idsOf(chosen));
    };
    rows.onHeaderClick = [cells, onEvent = onEvent, nodeId = node->id](std::size_t column) {
        const TableColumn& clicked = cells->columns()[column];
        if (clicked.sortable) sendEvent(onEvent, nodeId, "sort:" + clicked.id);
    };
    return kit::tableRows(std::move(rows), header(cells->columns()));
}

}  // namespace zuv::ui
