#pragma once

// The columns of a table as the driver describes them, read into what the
// header shows and how the table lays the column out.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"

#include "kit/Controls.h"

namespace zuv::ui {

struct TableColumn {
    std::string id;
    std::string title;
    std::size_t cellIndex = 0;  // within a row of the cell list: the first description of the id
    bool sortable = true;
    std::optional<bool> sortAscending;  // set on the column showing the sort indicator
    kit::TableColumnLayout layout;
};

std::vector<TableColumn> tableColumns(const view::Props& props);

}  // namespace zuv::ui
