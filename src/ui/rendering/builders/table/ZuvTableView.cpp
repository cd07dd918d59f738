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

namespace views = platform::views;

namespace {

constexpr double kRowHeight = 28;

// The table takes clicks on the header itself, where a drag moves the column.
views::View headerCell(const TableColumn& column) {
    std::vector<views::View> parts{views::text(column.title)};
    if (column.sortAscending) {
        parts.push_back(views::spacer(0));
        parts.push_back(views::symbol(*column.sortAscending ? "chevron.up" : "chevron.down"));
    }
    views::FlexibleFrame fill;
    fill.maxWidth = std::numeric_limits<double>::infinity();
    fill.alignment = {column.layout.alignment, views::VerticalAlignment::Center};
    views::EnvironmentPatch quiet;
    quiet.font = views::Font::textStyle(views::TextStyle::Subheadline);
    return views::hstack(std::move(parts), views::VerticalAlignment::Center, 4)
        .frame(fill)
        .tooltip(column.title)
        .environment(quiet)
        .withId(column.id);
}

views::View header(const std::vector<TableColumn>& columns) {
    std::vector<views::View> cells;
    cells.reserve(columns.size());
    for (const auto& column : columns) cells.push_back(headerCell(column));
    return views::zstack(std::move(cells));
}

}  // namespace

views::View ZuvTableView::body() const {
    const view::Props& p = *node->props;
    auto cells = std::make_shared<const TableCells>(node, tableColumns(p));
    if (!cells->fillsItsRows()) {
        debugPrint("Table", node->id, "has", cells->cellCount(), "cells for", cells->rowCount(),
                   "rows; missing cells are empty and extra ones unused");
    }

    views::TableRowsContent rows;
    for (const auto& column : cells->columns()) rows.columns.push_back(column.layout);
    rows.rowCount = cells->rowCount();
    rows.rowHeight = kRowHeight;
    rows.buildRows = [cells, onEvent = onEvent](std::size_t first, std::size_t last,
                                                std::shared_ptr<views::TableRowsMemo>& memo) {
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
    return views::tableRows(std::move(rows), header(cells->columns()));
}

}  // namespace zuv::ui
