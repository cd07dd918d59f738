// "ProgressView": determinate with a progress value (of a total of 1, passed
// on unclamped), indeterminate without; titled with the label when given.

#include "ui/rendering/DynamicView.h"

#include "platform/views/Views.h"

namespace zuv::ui {

namespace views = platform::views;

views::View DynamicView::buildProgressView() const {
    const view::Props& p = *node().props;
    views::ProgressContent content;
    if (p.progress()) content.value = *p.progress();
    if (p.label()) content.label = *p.label();
    return views::progress(std::move(content));
}

}  // namespace zuv::ui
