// The "Table" view type: a ZuvTableView of the node and its callback.

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/builders/table/ZuvTableView.h"

namespace zuv::ui {

platform::views::View DynamicView::buildTable() const {
    return ZuvTableView{node_, onEvent()}.body();
}

}  // namespace zuv::ui
