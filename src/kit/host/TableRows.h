#pragma once

// The host's side of a table: which rows are built (those in sight; their
// builder reuses what it built before), the selection it keeps across
// renders, what a click or an arrow key does to it, and the column widths and
// order the user drags in the header.

#include <QPointF>
#include <Qt>
#include <cstddef>
#include <functional>
#include <utility>

#include "kit/host/LiveNode.h"
#include "kit/host/RowState.h"
#include "kit/host/StateFolding.h"
#include "kit/input/HitPath.h"

namespace zuv::kit {

// `view` with the rows in sight of `node` built as its children; the widths
// the user chose stay while their column does and keeps its width values.
View withBuiltRows(LiveNode& node, const View& view);
// Whether scrolling or resizing left rows in sight that are not built.
bool rowsOutOfSight(const LiveNode& node);

// A render's wanted selection replaces the kept one; without one, the kept
// rows that no longer exist go. True when the selection changed.
bool adoptSelection(LiveNode& node);

// A press at `point` (in the table's frame coordinates) on its placed view.
// In the rows, a plain click chooses one row, Ctrl or Cmd toggles one, Shift
// extends from the last row clicked; a click below the rows clears the
// choice. On the right edge of a column the user may size, in the header,
// it starts a drag: `follow` follows the pointer (in host coordinates
// shifted by `shift`) and sets the column's width. Elsewhere in the header,
// dragging moves the column among the others, and a release without a drag
// is a click on the column's header.
void pressTable(LiveNode& node, const PlacedView& placed, QPointF point, QPointF shift,
                Qt::KeyboardModifiers modifiers, std::function<void(QPointF)>& follow,
                std::function<void(QPointF)>& release);

// Up and down choose the row above or below the last one reached, Shift with
// them extends the choice from the anchor, as clicks do; true when the key
// was one of those.
bool keyTable(LiveNode& node, int key, Qt::KeyboardModifiers modifiers);

// Whether the point of `path` lies on the edge of a column the user may size.
bool onColumnEdge(const HitPath& path, const LiveIndex& index);

}  // namespace zuv::kit
