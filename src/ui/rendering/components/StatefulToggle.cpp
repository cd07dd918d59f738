#include "ui/rendering/components/StatefulToggle.h"

#include "ui/rendering/components/ControlStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace views = platform::views;

namespace {

views::View toggleOf(views::View label, bool initialValue,
                     const std::optional<ViewNode::ToggleStyles>& styles,
                     const SharedEventCallback& onEvent, const std::string& nodeId) {
    views::ToggleContent content;
    content.isOn = initialValue;
    content.onChange = [onEvent, nodeId](bool on) {
        sendEvent(onEvent, nodeId, on ? "change:true" : "change:false");
    };
    return applyToggleStyles(views::toggle(std::move(label), std::move(content)),
                             styles ? &*styles : nullptr);
}

}  // namespace

views::View StatefulToggle::body() const {
    return toggleOf(views::text(label), initialValue, styles, onEvent, nodeId);
}

views::View StatefulToggleWithContent::body() const {
    return toggleOf(content ? content() : views::empty(), initialValue, styles, onEvent, nodeId);
}

}  // namespace zuv::ui
