// The controls not drawn yet: each says so in a text, whatever the node holds.

#include "ui/rendering/Builders.h"

namespace zuv::ui {

namespace views = platform::views;

views::View build::datePicker(const DynamicView&) {
    return views::text("DatePicker: Not implemented");
}

views::View build::stepper(const DynamicView&) {
    return views::text("Stepper: Not implemented");
}

views::View build::colorPicker(const DynamicView&) {
    return views::text("ColorPicker: Not implemented");
}

}  // namespace zuv::ui
