#pragma once

// The flat cell list of a table read as rows × columns: the cell of row r and
// column c is element r × numColumns + c. Whatever does not fit (no column
// count, an index past the list, a product too large to count) is an empty
// cell, never another row's cell.

#include <cstddef>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/builders/table/TableColumns.h"

namespace zuv::ui {

class TableCells {
  public:
    TableCells(Shared<ViewNode> node, std::vector<TableColumn> columns);

    const std::vector<TableColumn>& columns() const { return columns_; }
    std::size_t rowCount() const { return rowIds().size(); }
    std::size_t cellCount() const;
    // Exactly rows × numColumns cells.
    bool fillsItsRows() const;

    const std::string& rowId(std::size_t row) const { return rowIds()[row]; }
    // Null for an empty cell.
    const Shared<ViewNode>* cellAt(std::size_t row, const TableColumn& column) const;

    // Every row whose id is wanted (each row of a repeated id).
    std::vector<std::size_t> rowsOf(const std::vector<std::string>& ids) const;
    // The ids of `rows` in their order joined by ","; rows past the end are skipped.
    std::string idsOf(const std::vector<std::size_t>& rows) const;

  private:
    const std::vector<std::string>& rowIds() const;

    Shared<ViewNode> node_;
    std::vector<TableColumn> columns_;
    std::int64_t numColumns_;
};

}  // namespace zuv::ui
