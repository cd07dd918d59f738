// The controls not drawn yet: each says so in a text, whatever the node holds.

#include "ui/rendering/Builders.h"

namespace zuv::ui {

kit::View build::datePicker(const DynamicView&) {
    return kit::text("DatePicker: Not implemented");
}

kit::View build::stepper(const DynamicView&) {
    return kit::text("Stepper: Not implemented");
}

kit::View build::colorPicker(const DynamicView&) {
    return kit::text("ColorPicker: Not implemented");
}

}  // namespace zuv::ui
