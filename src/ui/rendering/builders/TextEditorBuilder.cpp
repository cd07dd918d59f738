// The "TextEditor" view type: a TextEditorWrapper filled from the node.

#include "ui/rendering/DynamicView.h"
#include "ui/rendering/DynamicViewValues.h"
#include "ui/rendering/builders/editor/TextEditorWrapper.h"

namespace zuv::ui {

namespace views = platform::views;

views::View DynamicView::buildTextEditor() const {
    const view::Props& p = *node().props;
    return TextEditorWrapper{node().id,
                             p.text() ? *p.text() : std::string(),
                             copied(p.placeholder()),
                             copied(p.textEditorStyles()),
                             copied(p.lineLimit()),
                             p.scrollsDisabled() && *p.scrollsDisabled(),
                             p.contentBackgroundHidden() && *p.contentBackgroundHidden(),
                             copied(p.contentBackground()),
                             onEvent()}
        .body();
}

}  // namespace zuv::ui
