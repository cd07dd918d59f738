#include "kit/layout/TableGeometry.h"

#include <algorithm>
#include <cmath>

namespace zuv::kit {
namespace {

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0;
}

double within(double width, const TableColumnLayout& column) {
    return std::clamp(width, column.minWidth, std::max(column.minWidth, column.maxWidth));
}

}  // namespace

double tableHeaderHeight(const TableRowsContent& table) {
    return table.rowHeight > 0 ? table.rowHeight : 0;
}

std::vector<TableColumnSpan> tableColumnSpans(const TableRowsContent& table, const QRectF& frame) {
    const std::size_t count = table.columns.size();
    std::vector<TableColumnSpan> spans(count);
    if (count == 0) return spans;
    const double spacing = finiteOrZero(table.columnSpacing);
    const double inset = finiteOrZero(table.rowInset);
    double left = std::max(0.0, frame.width() - 2 * inset - spacing * double(count - 1));
    std::vector<bool> settled(count, false);
    std::size_t open = count;
    for (std::size_t i = 0; i < count; ++i) {
        const TableColumnLayout& column = table.columns[i];
        std::optional<double> width = column.idealWidth;
        if (const auto chosen = table.chosenWidths.find(column.id);
            column.resizable && chosen != table.chosenWidths.end()) {
            width = chosen->second;
        }
        if (!width) continue;
        spans[i].width = within(*width, column);
        left -= spans[i].width;
        settled[i] = true;
        --open;
    }
    // Equal shares; a column whose bounds refuse its share takes its bound,
    // and the others share again what remains.
    while (open > 0) {
        const double share = std::max(0.0, left / double(open));
        bool bounded = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (settled[i]) continue;
            const double width = within(share, table.columns[i]);
            if (width == share) continue;
            spans[i].width = width;
            left -= width;
            settled[i] = true;
            --open;
            bounded = true;
        }
        if (bounded) continue;
        for (std::size_t i = 0; i < count; ++i) {
            if (!settled[i]) spans[i].width = share;
        }
        break;
    }
    double x = frame.x() + inset;
    for (const std::size_t i : tableShownOrder(table)) {
        spans[i].x = x;
        x += spans[i].width + spacing;
    }
    return spans;
}

std::vector<std::size_t> tableShownOrder(const TableRowsContent& table) {
    const std::size_t count = table.columns.size();
    std::vector<std::size_t> order = table.shownOrder;
    std::vector<bool> seen(count, false);
    bool whole = order.size() == count;
    for (const std::size_t i : order) {
        if (!whole || i >= count || seen[i]) {
            whole = false;
            break;
        }
        seen[i] = true;
    }
    if (whole) return order;
    order.resize(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    return order;
}

}  // namespace zuv::kit
