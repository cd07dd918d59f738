#pragma once

// The columns of a table as its header and rows lay them out: every cell of
// a column sits in the same frame, so header and rows line up.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"

#include "platform/views/Description.h"

namespace zuv::ui {

struct TableColumn {
    std::string id;
    std::string title;
    std::size_t cellIndex = 0;  // within a row of the cell list: the first description of the id
    bool sortable = true;
    std::optional<bool> sortAscending;  // set on the column showing the sort indicator
    platform::views::HorizontalAlignment alignment = platform::views::HorizontalAlignment::Leading;
    platform::views::FlexibleFrame frame;  // fixed widths have min = max
};

std::vector<TableColumn> tableColumns(const view::Props& props);

// `cell` in its column's frame, known among the row's cells by the column id.
platform::views::View inColumn(platform::views::View cell, const TableColumn& column);

}  // namespace zuv::ui
