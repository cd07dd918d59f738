// The "TextEditor" view type: a TextEditorWrapper filled from the node.

#include "ui/rendering/Builders.h"
#include "ui/rendering/DynamicViewValues.h"
#include "ui/rendering/builders/editor/TextEditorWrapper.h"

namespace zuv::ui {

kit::View build::textEditor(const DynamicView& source) {
    const view::Props& p = *source.node().props;
    return TextEditorWrapper{source.node().id,
                             p.text() ? *p.text() : std::string(),
                             copied(p.placeholder()),
                             copied(p.textEditorStyles()),
                             copied(p.lineLimit()),
                             p.scrollsDisabled() && *p.scrollsDisabled(),
                             p.contentBackgroundHidden() && *p.contentBackgroundHidden(),
                             copied(p.contentBackground()),
                             source.onEvent()}
        .body();
}

}  // namespace zuv::ui
