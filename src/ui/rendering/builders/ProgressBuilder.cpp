// "ProgressView": determinate with a progress value (of a total of 1, passed
// on unclamped), indeterminate without; titled with the label when given, and
// drawn in the node's progress styles.

#include "ui/rendering/Builders.h"
#include "ui/rendering/modifiers/ProgressStyles.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

kit::View plainProgressView(const view::Props& p) {
    kit::ProgressContent content;
    if (p.progress()) content.value = *p.progress();
    if (p.label()) content.label = *p.label();
    return kit::progress(std::move(content));
}

}  // namespace

kit::View build::progressView(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    const ViewNode::ProgressStyles* styles = p.progressStyles();
    if (!styles) return plainProgressView(p);
    return applyProgressStyles(plainProgressView(p), styles->style ? &*styles->style : nullptr,
                               styles->tint ? &*styles->tint : nullptr);
}

}  // namespace zuv::ui
