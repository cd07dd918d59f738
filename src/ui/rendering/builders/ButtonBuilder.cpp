// "Button": reports "tap" under its node id on every press. Its label is the
// node's children, else a title with a symbol, else a title.

#include <utility>

#include "ui/rendering/Builders.h"
#include "ui/rendering/builders/LabelContent.h"
#include "ui/rendering/builders/button/ButtonStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace views = platform::views;

views::View build::button(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const ViewNode::ButtonStyles* styles = p.buttonStyles();
    const std::string title = p.label() ? *p.label() : std::string();
    views::View label = source.node().children && !source.node().children->empty()
                            ? labelContent(source.childViews())
                        : p.icon() ? views::label(views::text(title), views::symbol(*p.icon()))
                                   : views::text(title);
    views::ButtonContent content;
    content.role = buttonRoleNamed(styles && styles->role ? &*styles->role : nullptr);
    content.action = [onEvent = source.onEvent(), id = source.node().id] {
        sendEvent(onEvent, id, "tap");
    };
    return applyButtonStyles(views::button(std::move(label), std::move(content)), styles);
}

}  // namespace zuv::ui
