// A table keeps the rows chosen, its scroll and the column widths and order
// the user dragged; a press chooses rows or starts a column drag, the arrow
// keys move the choice (see host/TableRows).

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "kit/host/KindHosting.h"
#include "kit/host/RowState.h"
#include "kit/host/TableRows.h"
#include "kit/kinds/KindHooks.h"

namespace zuv::kit::kinds {
namespace {

void fold(LiveNode& node, ShownEdit& edit) {
    const RowState& state = node.rows();
    edit.fold(&TableRowsContent::selected, state.selectedRows);
    edit.fold(&TableRowsContent::scrolledTo, node.scrollOffset.y());
    std::map<std::string, double> widths;
    for (const auto& [id, chosen] : state.chosenWidths) widths[id] = chosen.first;
    edit.fold(&TableRowsContent::chosenWidths, widths);
    const auto& columns = node.view.data().as<TableRowsContent>().columns;
    std::vector<std::size_t> order;
    for (const std::string& id : state.columnOrder.shown) {
        const auto found = std::find_if(columns.begin(), columns.end(),
                                        [&id](const auto& column) { return column.id == id; });
        order.push_back(static_cast<std::size_t>(found - columns.begin()));
    }
    edit.fold(&TableRowsContent::shownOrder, order);
}

// A wanted selection is taken quietly, except by a table just made, whose
// first selection is reported like a choice.
void takeRows(LiveNode& node, bool fresh, std::vector<std::function<void()>>& reports) {
    if (adoptSelection(node) && fresh) {
        if (auto onSelect = node.view.data().as<TableRowsContent>().onSelect) {
            reports.push_back([onSelect, rows = node.rows().selectedRows] { onSelect(rows); });
        }
    }
}

// The rows in sight are those the height shown holds.
void laidOut(LiveNode& node, const PlacedView& placed) {
    node.rows().viewportHeight = placed.frame.height();
}

PressOutcome press(const ControlPress& press) {
    if (press.node) {
        pressTable(*press.node, press.placed, press.point, press.shift, press.modifiers,
                   press.follow, press.release);
    }
    return PressOutcome::Taken;
}

}  // namespace

const KindHosting kTable{.fold = fold,
                         .press = press,
                         .key = keyTable,
                         .pressedWhenDisabled = true,
                         .takeRows = takeRows,
                         .withRows = withBuiltRows,
                         .rowsOutOfSight = rowsOutOfSight,
                         .laidOut = laidOut};

}  // namespace zuv::kit::kinds
