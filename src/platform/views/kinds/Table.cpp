// A table keeps the rows chosen, its scroll and the column widths the user
// dragged; a press chooses rows or starts a column drag (see host/TableRows).

#include <map>
#include <string>

#include "platform/views/host/KindHosting.h"
#include "platform/views/host/TableRows.h"
#include "platform/views/kinds/KindHooks.h"

namespace zuv::platform::views::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    edit.fold(&TableRowsContent::selected, node.selectedRows);
    edit.fold(&TableRowsContent::scrolledTo, node.scrollOffset.y());
    std::map<std::string, double> widths;
    for (const auto& [id, chosen] : node.chosenWidths) widths[id] = chosen.first;
    edit.fold(&TableRowsContent::chosenWidths, widths);
}

PressOutcome press(const ControlPress& press) {
    if (press.node) {
        press.follow =
            pressTable(*press.node, press.placed, press.point, press.shift, press.modifiers);
    }
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kTable{.fold = fold, .press = press, .pressedWhenDisabled = true};

}  // namespace zuv::platform::views::kinds
