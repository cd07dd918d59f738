// Lists and forms keep how far they have scrolled; layout places only the
// rows in sight.

#include "platform/views/host/KindHosting.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&RowsContent::scrolledTo, node.scrollOffset.y());
}

}  // namespace

const KindHosting kScrolledRows{.fold = fold};

}  // namespace zuv::platform::views::kinds
