// "Markdown": the node's text rendered in its theme.

#include "ui/rendering/Builders.h"
#include "ui/rendering/markdown/MarkdownView.h"

namespace zuv::ui {

kit::View build::markdown(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return markdownView(p.content() ? *p.content() : std::string(),
                        p.theme() ? *p.theme() : std::string());
}

}  // namespace zuv::ui
