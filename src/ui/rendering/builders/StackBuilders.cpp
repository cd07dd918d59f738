// The stacks, and the spacer and divider that stand between their views.

#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewValues.h"

namespace zuv::ui {

namespace views = platform::views;

views::View build::vstack(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return views::vstack(source.childViews(), horizontalAlignment(p.alignment()),
                         drivenLength(p.spacing()));
}

views::View build::hstack(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return views::hstack(source.childViews(), verticalAlignment(p.alignment()),
                         drivenLength(p.spacing()));
}

views::View build::zstack(const DynamicView& source) {
    return views::zstack(source.childViews(), alignment(source.node().props->alignment()));
}

views::View build::spacer(const DynamicView& source) {
    return views::spacer(drivenLength(source.node().props->minLength()));
}

views::View build::divider(const DynamicView&) {
    return views::divider();
}

}  // namespace zuv::ui
