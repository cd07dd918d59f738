// "Picker": the stateful picker, seeded from the node; its choices report
// through the control.

#include <optional>

#include "ui/rendering/Builders.h"
#include "ui/rendering/components/StatefulPicker.h"

namespace zuv::ui {

kit::View build::picker(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    std::optional<ViewNode::PickerStyles> styles;
    if (p.pickerStyles()) styles = *p.pickerStyles();
    return StatefulPicker{p.label() ? *p.label() : std::string(),
                          p.selection() ? *p.selection() : std::string(),
                          p.options() ? *p.options() : std::vector<ViewNode::PickerOption>{},
                          std::move(styles),
                          source.onEvent(),
                          source.node().id}
        .body();
}

}  // namespace zuv::ui
