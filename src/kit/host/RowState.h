#pragma once

// What tables and lists with a row source keep about their rows. Only their
// live nodes make one, on first use; every other node carries a null pointer.

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kit/Controls.h"

namespace zuv::kit {

class LiveNode;

// A row known among its siblings: its id and how many before it share that
// id, or, without an id, its position.
using RowKey = std::pair<std::string, int>;

struct RowState {
    // Tables: the rows chosen (ascending), the row a shift-click or
    // shift-arrow extends from and the row the last click or arrow reached,
    // the rows built as children and the height they were built for, what
    // their builder keeps, the widths the user dragged columns to with the
    // column each was dragged under, and the column ids in the order the
    // user dragged them into with the description's order they apply to.
    std::vector<std::size_t> selectedRows;
    std::size_t anchorRow = 0;
    std::size_t cursorRow = 0;
    std::pair<std::size_t, std::size_t> builtRows{0, 0};
    double viewportHeight = 0;
    // Lists with a row source (their built rows in `builtRows`): the rows the
    // last layout wanted, and the rows scrolled out of sight, kept with their
    // state until they come back.
    std::pair<std::size_t, std::size_t> rowsInSight{0, 0};
    std::map<RowKey, std::unique_ptr<LiveNode>> parkedRows;
    std::shared_ptr<TableRowsMemo> rowsMemo;
    std::map<std::string, std::pair<double, TableColumnLayout>> chosenWidths;
    struct ColumnOrder {
        std::vector<std::string> described;
        std::vector<std::string> shown;  // empty: as described
    } columnOrder;
};

}  // namespace zuv::kit
