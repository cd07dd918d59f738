#include "ui/rendering/builders/table/TableCells.h"

#include <set>
#include <utility>

namespace zuv::ui {

namespace {

const std::vector<std::string> kNoRows;

}  // namespace

TableCells::TableCells(Shared<ViewNode> node, std::vector<TableColumn> columns)
    : node_(std::move(node)),
      columns_(std::move(columns)),
      numColumns_(node_->props->numColumns() ? *node_->props->numColumns() : 0) {}

const std::vector<std::string>& TableCells::rowIds() const {
    const auto* ids = node_->props->rowIds();
    return ids ? *ids : kNoRows;
}

std::size_t TableCells::cellCount() const {
    return node_->children ? node_->children->size() : 0;
}

bool TableCells::fillsItsRows() const {
    const std::size_t rows = rowCount();
    if (numColumns_ <= 0) return rows == 0 && cellCount() == 0;
    std::size_t wanted = 0;
    return !__builtin_mul_overflow(rows, static_cast<std::uint64_t>(numColumns_), &wanted) &&
           wanted == cellCount();
}

const Shared<ViewNode>* TableCells::cellAt(std::size_t row, const TableColumn& column) const {
    if (numColumns_ <= 0 || row >= rowCount()) return nullptr;
    std::size_t index = 0;
    if (__builtin_mul_overflow(row, static_cast<std::uint64_t>(numColumns_), &index) ||
        __builtin_add_overflow(index, column.cellIndex, &index) || index >= cellCount()) {
        return nullptr;
    }
    return &(*node_->children)[index];
}

std::vector<std::size_t> TableCells::rowsOf(const std::vector<std::string>& ids) const {
    const std::set<std::string> wanted(ids.begin(), ids.end());
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < rowCount(); ++row) {
        if (wanted.count(rowId(row))) rows.push_back(row);
    }
    return rows;
}

std::string TableCells::idsOf(const std::vector<std::size_t>& rows) const {
    std::string joined;
    bool first = true;
    for (const std::size_t row : rows) {
        if (row >= rowCount()) continue;
        if (!first) joined += ',';
        joined += rowId(row);
        first = false;
    }
    return joined;
}

}  // namespace zuv::ui
