#include "ui/rendering/builders/table/TableColumns.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "protocol/extensions/StringExtensions.h"

namespace zuv::ui {

namespace {

std::optional<double> positive(const std::optional<double>& value) {
    return value && *value > 0 && std::isfinite(*value) ? value : std::nullopt;
}

// Kinds matched exactly. Without a width the column only shares what the
// others leave; a kind this table does not know leaves the defaults, which
// the user may drag.
kit::TableColumnLayout widthLayout(
    const std::optional<ViewNode::TableColumnSpec::ColumnWidthSpec>& width) {
    kit::TableColumnLayout layout;
    if (!width) return layout;
    layout.resizable = true;
    if (width->type == "fixed" && width->value) {
        const double value = std::isfinite(*width->value) ? std::max(0.0, *width->value) : 0;
        layout.minWidth = layout.maxWidth = value;
        layout.idealWidth = value;
        layout.resizable = false;
    } else if (width->type == "range") {
        layout.minWidth = positive(width->min).value_or(layout.minWidth);
        if (const auto max = width->max; max && *max > 0) layout.maxWidth = *max;
        layout.idealWidth = positive(width->ideal);
    }
    return layout;
}

kit::HorizontalAlignment cellAlignment(const std::optional<std::string>& name) {
    const std::string alignment = name ? lowercased(*name) : std::string();
    if (alignment == "center") return kit::HorizontalAlignment::Center;
    if (alignment == "trailing") return kit::HorizontalAlignment::Trailing;
    return kit::HorizontalAlignment::Leading;
}

}  // namespace

std::vector<TableColumn> tableColumns(const view::Props& props) {
    std::vector<TableColumn> columns;
    if (!props.tableColumns()) return columns;
    const auto& specs = *props.tableColumns();
    const std::string* sortColumn = props.tableSortColumn();
    const bool ascending = !props.tableSortAscending() || *props.tableSortAscending();
    for (const auto& spec : specs) {
        TableColumn column;
        column.id = spec.id;
        column.title = spec.title;
        while (specs[column.cellIndex].id != spec.id) ++column.cellIndex;
        // The sort column takes clicks even when its description says not.
        const bool sortsHere = sortColumn && *sortColumn == spec.id;
        column.sortable = spec.sortable.value_or(true) || sortsHere;
        if (sortsHere) column.sortAscending = ascending;
        column.layout = widthLayout(spec.width);
        column.layout.id = spec.id;
        column.layout.alignment = cellAlignment(spec.alignment);
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace zuv::ui
