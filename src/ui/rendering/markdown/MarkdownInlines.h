#pragma once

// The inline content of one block (text, emphasis, strong, strikethrough,
// code, links, line breaks, images by their alternative text) as styled runs.
// A link's runs carry its address as written: a click opens it.

#include <string>
#include <vector>

#include "kit/Contents.h"
#include "ui/rendering/markdown/MarkdownLook.h"

struct cmark_node;

namespace zuv::ui::markdown {

struct RunStyle {
    double size = 13;
    kit::FontWeight weight = kit::FontWeight::Regular;
    kit::Color color = kit::Color::primary();
};

// Every literal text below `node`, walked without recursion: what stands in
// for content nested too deeply to draw.
std::string plainText(cmark_node* node);

// A link's or an image's address; empty when it has none.
std::string linkAddress(cmark_node* node);

std::vector<kit::TextRun> inlineRuns(cmark_node* block, const MarkdownLook& look,
                                     const RunStyle& style);
// The runs of some sibling inlines of one block, in order.
std::vector<kit::TextRun> inlineRuns(const std::vector<cmark_node*>& nodes,
                                     const MarkdownLook& look, const RunStyle& style);

}  // namespace zuv::ui::markdown
