#include "ui/rendering/markdown/MarkdownView.h"

#include "ui/rendering/markdown/MarkdownBlocks.h"
#include "ui/rendering/markdown/MarkdownDocument.h"
#include "ui/rendering/markdown/MarkdownLook.h"

namespace zuv::ui {

kit::View markdownView(const std::string& text, const std::string& theme) {
    const markdown::MarkdownDocument document(text);
    return markdown::documentView(document.root(), markdown::markdownLook(theme));
}

}  // namespace zuv::ui
