// A table keeps the rows chosen; a press chooses rows (see host/TableRows).

#include "platform/views/host/KindHosting.h"
#include "platform/views/host/TableRows.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&TableRowsContent::selected, node.selectedRows);
}

PressOutcome press(const ControlPress& press) {
    if (press.node) pressTableRow(*press.node, press.placed, press.point, press.modifiers);
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kTable{.fold = fold, .press = press, .pressedWhenDisabled = true};

}  // namespace zuv::platform::views::kinds
