// The "Table" view type: a ZuvTableView of the node and its callback.

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/table/ZuvTableView.h"

namespace zuv::ui {

kit::View build::table(const DynamicView& source) {
    return ZuvTableView{source.sharedNode(), source.onEvent()}.body();
}

}  // namespace zuv::ui
