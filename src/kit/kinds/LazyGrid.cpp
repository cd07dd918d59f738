// Of a lazy grid whose rows come from a source only the rows in sight are
// built (see host/ListRows); its pinned section headers and footers follow
// what is in sight.

#include "kit/host/KindHosting.h"
#include "kit/host/ListRows.h"
#include "kit/kinds/KindHooks.h"
#include "kit/layout/PinnedSections.h"

namespace zuv::kit::kinds {

const KindHosting kLazyGrid{.withRows = withBuiltListRows,
                            .rowsOutOfSight = listRowsOutOfSight,
                            .laidOut = keepRowsInSight,
                            .shownIn = pinSections};

}  // namespace zuv::kit::kinds
