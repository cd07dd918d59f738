#pragma once

// The view of a "Table" node: a header of column titles over rows of cells,
// each cell a node of the flat cell list rendered as a DynamicView. Only the
// rows in sight are built, and of those only the cells whose node changed.
// The user may drag the edges of the columns that have a width; a dragged
// width stays until the driver changes that column's width values, and is
// not reported; so is the order the user drags the headers into, until the
// driver's column ids change. The user's selection is kept by the live table
// across renders; `tableSelection` replaces it quietly. A choice of rows, by
// clicks or arrow keys, is sent as "selection:" with their ids in row order,
// a click on a sortable header as "sort:" with the column's id.

#include "protocol/ViewNode.h"
#include "ui/rendering/EventCallback.h"

#include "kit/Description.h"

namespace zuv::ui {

struct ZuvTableView {
    Shared<ViewNode> node;
    SharedEventCallback onEvent;

    kit::View body() const;
};

}  // namespace zuv::ui
