#pragma once

// The host's side of a table: which rows are built (those in sight and a few
// around them), the selection it keeps across renders, and what a click on a
// row does to it.

#include <QPointF>
#include <Qt>
#include <cstddef>
#include <utility>

#include "platform/views/host/LiveNode.h"

namespace zuv::platform::views {

// `view` with the rows in sight of `node` built as its children.
View withBuiltRows(LiveNode& node, const View& view);
// Whether scrolling or resizing left rows in sight that are not built.
bool rowsOutOfSight(const LiveNode& node);

// A render's wanted selection replaces the kept one; without one, the kept
// rows that no longer exist go. True when the selection changed.
bool adoptSelection(LiveNode& node);

// A click at `point` (in the table's frame coordinates) on its placed view:
// a plain click chooses one row, Ctrl or Cmd toggles one, Shift extends from
// the last row clicked; a click below the rows clears the choice.
void pressTableRow(LiveNode& node, const PlacedView& placed, QPointF point,
                   Qt::KeyboardModifiers modifiers);

}  // namespace zuv::platform::views
