#pragma once

// A GitHub table as a grid: a header row in bold, cells aligned as the
// delimiter row says, borders and stripes from the look.

#include "kit/Description.h"
#include "ui/rendering/markdown/MarkdownLook.h"

struct cmark_node;

namespace zuv::ui::markdown {

kit::View tableView(cmark_node* table, const MarkdownLook& look, kit::Color textColor);

}  // namespace zuv::ui::markdown
