// The stacks, and the spacer and divider that stand between their views.

#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewValues.h"

namespace zuv::ui {

kit::View build::vstack(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return kit::vstack(source.childViews(), horizontalAlignment(p.alignment()),
                       drivenLength(p.spacing()));
}

kit::View build::hstack(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return kit::hstack(source.childViews(), verticalAlignment(p.alignment()),
                       drivenLength(p.spacing()));
}

kit::View build::zstack(const DynamicView& source) {
    return kit::zstack(source.childViews(), alignment(source.node().props->alignment()));
}

kit::View build::spacer(const DynamicView& source) {
    return kit::spacer(drivenLength(source.node().props->minLength()));
}

kit::View build::divider(const DynamicView&) {
    return kit::divider();
}

}  // namespace zuv::ui
