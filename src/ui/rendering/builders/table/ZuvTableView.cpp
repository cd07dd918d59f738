#include "ui/rendering/builders/table/ZuvTableView.h"

#include <limits>
#include <memory>
#include <utility>

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/builders/table/TableCells.h"
#include "ui/rendering/builders/table/TableColumns.h"
#include "utils/DebugPrint.h"

#include "platform/views/Views.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

constexpr double kRowHeight = 28;
constexpr double kCellSpacing = 8;
constexpr double kRowInset = 4;

views::View rowOfCells(std::vector<views::View> cells) {
    return views::hstack(std::move(cells), views::VerticalAlignment::Center, kCellSpacing)
        .padding({0, kRowInset, 0, kRowInset})
        .frame(views::FixedFrame{std::nullopt, kRowHeight,
                                 views::Alignment{views::HorizontalAlignment::Leading,
                                                  views::VerticalAlignment::Center}});
}

views::View headerCell(const TableColumn& column, const SharedEventCallback& onEvent,
                       const std::string& nodeId) {
    std::vector<views::View> parts{views::text(column.title)};
    if (column.sortAscending) {
        parts.push_back(views::spacer(0));
        parts.push_back(views::symbol(*column.sortAscending ? "chevron.up" : "chevron.down"));
    }
    // The whole width of the column takes the click.
    views::FlexibleFrame fill;
    fill.maxWidth = std::numeric_limits<double>::infinity();
    fill.alignment = {column.alignment, views::VerticalAlignment::Center};
    views::View label =
        views::hstack(std::move(parts), views::VerticalAlignment::Center, 4).frame(fill);
    if (column.sortable) {
        views::ButtonContent click;
        click.action = [onEvent, nodeId, id = column.id] {
            sendEvent(onEvent, nodeId, "sort:" + id);
        };
        views::EnvironmentPatch plain;
        plain.controls.button = views::ButtonStyle::Plain;
        label = views::button(std::move(label), std::move(click)).environment(plain);
    }
    return inColumn(label.tooltip(column.title), column);
}

views::View header(const std::vector<TableColumn>& columns, const SharedEventCallback& onEvent,
                   const std::string& nodeId) {
    std::vector<views::View> cells;
    cells.reserve(columns.size());
    for (const auto& column : columns) cells.push_back(headerCell(column, onEvent, nodeId));
    views::EnvironmentPatch quiet;
    quiet.font = views::Font::textStyle(views::TextStyle::Subheadline);
    return rowOfCells(std::move(cells)).environment(quiet);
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
    rows.rowCount = cells->rowCount();
    rows.rowHeight = kRowHeight;
    rows.rowAt = [cells, onEvent = onEvent](std::size_t row) {
        std::vector<views::View> shown;
        shown.reserve(cells->columns().size());
        for (const auto& column : cells->columns()) {
            const Shared<ViewNode>* cell = cells->cellAt(row, column);
            views::View view = cell ? DynamicView(*cell, onEvent).body() : views::empty();
            shown.push_back(inColumn(std::move(view), column));
        }
        return rowOfCells(std::move(shown)).withId(cells->rowId(row));
    };
    if (const auto* wanted = p.tableSelection()) rows.selection = cells->rowsOf(*wanted);
    rows.onSelect = [cells, onEvent = onEvent,
                     nodeId = node->id](const std::vector<std::size_t>& chosen) {
        sendEvent(onEvent, nodeId, "selection:" + cells->idsOf(chosen));
    };

    views::View headerRow = header(cells->columns(), onEvent, node->id);
    return views::vstack({headerRow, views::divider(), views::tableRows(std::move(rows))},
                         views::HorizontalAlignment::Leading, 0);
}

}  // namespace zuv::ui
