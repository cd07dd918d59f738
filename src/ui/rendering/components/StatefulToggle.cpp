#include "ui/rendering/components/StatefulToggle.h"

#include "ui/rendering/components/ControlStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

kit::View toggleOf(kit::View label, bool initialValue,
                   const std::optional<ViewNode::ToggleStyles>& styles,
                   const SharedEventCallback& onEvent, const std::string& nodeId) {
    kit::ToggleContent content;
    content.isOn = initialValue;
    content.onChange = [onEvent, nodeId](bool on) {
        sendEvent(onEvent, nodeId, on ? "change:true" : "change:false");
    };
    return applyToggleStyles(kit::toggle(std::move(label), std::move(content)),
                             styles ? &*styles : nullptr);
}

}  // namespace

kit::View StatefulToggle::body() const {
    return toggleOf(kit::text(label), initialValue, styles, onEvent, nodeId);
}

kit::View StatefulToggleWithContent::body() const {
    return toggleOf(content ? content() : kit::empty(), initialValue, styles, onEvent, nodeId);
}

}  // namespace zuv::ui
