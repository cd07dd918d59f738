#pragma once

// The rows a table built last, kept by its live host between builds: a cell
// is built again only when its node changed, and a row only when one of its
// cells did, so a render that changes one cell builds one cell and a scroll
// builds only the rows that came into sight. Only the rows of the last build
// are kept, so what is held follows the rows in sight, not all rows.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "ui/rendering/BuildInputs.h"
#include "ui/rendering/EventCallback.h"
#include "ui/rendering/builders/table/TableCells.h"

#include "kit/Description.h"

namespace zuv::ui {

class TableRowCache final : public kit::TableRowsMemo {
  public:
    // The cache `memo` holds, made there when it holds none.
    static TableRowCache& in(std::shared_ptr<kit::TableRowsMemo>& memo);

    // Rows first..last-1 of `cells`; their cells report through `onEvent`.
    std::vector<kit::View> rows(const TableCells& cells, std::size_t first, std::size_t last,
                                const SharedEventCallback& onEvent);

  private:
    TableRowCache();

    struct Cell {
        std::string columnId;
        Shared<ViewNode> node;  // empty: an empty cell
        kit::View view;
        BuildInputs inputs;  // what its build read from outside its node
    };
    struct Row {
        std::vector<Cell> cells;  // in column order
        kit::View view;
        std::uint64_t build = 0;
    };

    // The kept cell of `column` when it was built from a node equal to `node`
    // and what it read elsewhere reads the same.
    static const Cell* keptCell(const Row& row, std::size_t position, const std::string& column,
                                const Shared<ViewNode>* node);
    kit::View row(const TableCells& cells, std::size_t row);

    std::map<std::string, Row> rows_;  // by row id
    std::uint64_t build_ = 0;
    // Kept cells were built with an earlier render's callback: they report
    // through this one, which passes on to the latest.
    std::shared_ptr<SharedEventCallback> latest_;
    SharedEventCallback relay_;
};

}  // namespace zuv::ui
