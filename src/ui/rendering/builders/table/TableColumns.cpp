#include "ui/rendering/builders/table/TableColumns.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "protocol/extensions/StringExtensions.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

std::optional<double> positive(const std::optional<double>& value) {
    return value && *value > 0 ? value : std::nullopt;
}

// Kinds matched exactly. Without a usable kind a column shares the width
// that is left with the other such columns.
views::FlexibleFrame widthFrame(
    const std::optional<ViewNode::TableColumnSpec::ColumnWidthSpec>& width) {
    views::FlexibleFrame frame;
    frame.minWidth = 0;
    frame.maxWidth = kUnbounded;
    if (!width) return frame;
    if (width->type == "fixed" && width->value) {
        frame.minWidth = std::max(0.0, *width->value);
        frame.maxWidth = frame.minWidth;
    } else if (width->type == "range") {
        // An ideal width is the column's width, within its bounds.
        frame.minWidth = positive(width->min).value_or(0);
        frame.maxWidth = positive(width->max).value_or(kUnbounded);
        if (const auto ideal = positive(width->ideal)) {
            const double within =
                std::clamp(*ideal, *frame.minWidth, std::max(*frame.minWidth, *frame.maxWidth));
            frame.minWidth = within;
            frame.maxWidth = within;
        }
    }
    return frame;
}

views::HorizontalAlignment cellAlignment(const std::optional<std::string>& name) {
    const std::string alignment = name ? lowercased(*name) : std::string();
    if (alignment == "center") return views::HorizontalAlignment::Center;
    if (alignment == "trailing") return views::HorizontalAlignment::Trailing;
    return views::HorizontalAlignment::Leading;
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
        column.alignment = cellAlignment(spec.alignment);
        column.frame = widthFrame(spec.width);
        columns.push_back(std::move(column));
    }
    return columns;
}

views::View inColumn(views::View cell, const TableColumn& column) {
    views::FlexibleFrame frame = column.frame;
    frame.alignment = {column.alignment, views::VerticalAlignment::Center};
    return cell.frame(frame).withId(column.id);
}

}  // namespace zuv::ui
