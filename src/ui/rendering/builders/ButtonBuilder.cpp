// "Button": reports "tap" under its node id on every press. Its label is the
// node's children, else a title with a symbol, else a title.

#include <utility>

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/LabelContent.h"
#include "ui/rendering/builders/button/ButtonStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

kit::View build::button(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const ViewNode::ButtonStyles* styles = p.buttonStyles();
    const std::string title = p.label() ? *p.label() : std::string();
    kit::View label = source.node().children && !source.node().children->empty()
                          ? labelContent(source.childViews())
                      : p.icon() ? kit::label(kit::text(title), kit::symbol(*p.icon()))
                                 : kit::text(title);
    kit::ButtonContent content;
    content.role = buttonRoleNamed(styles && styles->role ? &*styles->role : nullptr);
    content.action = [onEvent = source.onEvent(), id = source.node().id] {
        sendEvent(onEvent, id, "tap");
    };
    return applyButtonStyles(kit::button(std::move(label), std::move(content)), styles);
}

}  // namespace zuv::ui
