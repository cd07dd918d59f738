#pragma once

// Where a table's parts sit: the header band on top, the rows under it, and
// the columns across, shared by layout, painting and the header's drags.

#include <QRectF>
#include <vector>

#include "kit/Controls.h"

namespace zuv::kit {

struct TableColumnSpan {
    double x = 0;
    double width = 0;
    double right() const { return x + width; }
};

double tableHeaderHeight(const TableRowsContent& table);

// The columns across `frame`: those the user sized keep the width chosen,
// those with an ideal width take it, and the rest share what is left; each
// within its bounds.
// Spans are given in the order of `table.columns`; they lie across in the
// order the user dragged them into.
std::vector<TableColumnSpan> tableColumnSpans(const TableRowsContent& table, const QRectF& frame);

// The indexes into `table.columns` from the leading edge: the order the user
// chose when it names every column once, else the columns' own.
std::vector<std::size_t> tableShownOrder(const TableRowsContent& table);

}  // namespace zuv::kit
