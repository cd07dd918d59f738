#pragma once

// The blocks of a markdown document as view-kit descriptions: paragraphs,
// headings, lists and task lists, quotes, code, rules and tables.

#include "kit/Description.h"
#include "ui/rendering/markdown/MarkdownLook.h"

struct cmark_node;

namespace zuv::ui::markdown {

kit::View documentView(cmark_node* document, const MarkdownLook& look);

}  // namespace zuv::ui::markdown
