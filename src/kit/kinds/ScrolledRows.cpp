// Lists and forms keep how far they have scrolled; layout places only the
// rows in sight, and of rows from a source only those are built (see
// host/ListRows).

#include "kit/host/KindHosting.h"
#include "kit/host/ListRows.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&RowsContent::scrolledTo, node.scrollOffset.y());
}

}  // namespace

const KindHosting kScrolledRows{.fold = fold,
                                .withRows = withBuiltListRows,
                                .rowsOutOfSight = listRowsOutOfSight,
                                .laidOut = keepRowsInSight};

}  // namespace zuv::kit::kinds
