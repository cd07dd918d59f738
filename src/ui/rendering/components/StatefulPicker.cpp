#include "ui/rendering/components/StatefulPicker.h"

#include <utility>

#include "ui/rendering/components/ControlStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

kit::View StatefulPicker::body() const {
    kit::PickerContent content;
    content.label = label;
    content.selection = initialSelection;
    content.options.reserve(options.size());
    for (const auto& option : options) content.options.push_back({option.value, option.label});
    content.onChange = [onEvent = onEvent, nodeId = nodeId](const std::string& value) {
        sendEvent(onEvent, nodeId, "change:" + value);
    };
    return applyPickerStyles(kit::picker(std::move(content)), styles ? &*styles : nullptr);
}

}  // namespace zuv::ui
