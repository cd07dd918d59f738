#include "ui/rendering/markdown/MarkdownBlocks.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "kit/Views.h"
#include "platform/desktop/ExternalLinks.h"
#include "ui/rendering/markdown/MarkdownImages.h"
#include "ui/rendering/markdown/MarkdownInlines.h"
#include "ui/rendering/markdown/MarkdownTable.h"

namespace zuv::ui::markdown {

using kit::View;

namespace {

constexpr int kMaxNesting = 32;  // deeper quotes and lists are shown as plain text

struct Context {
    const MarkdownLook& look;
    kit::Color color;
    int depth = 0;

    Context nested() const { return {look, color, depth + 1}; }
    Context withColor(kit::Color other) const { return {look, other, depth}; }
};

View blockView(cmark_node* node, const Context& context);

bool isType(cmark_node* node, const char* name) {
    return std::strcmp(cmark_node_get_type_string(node), name) == 0;
}

View leadingColumn(std::vector<View> children, double spacing) {
    return kit::vstack(std::move(children), kit::HorizontalAlignment::Leading, spacing);
}

// Stretches a block across the width it is offered, content at the leading edge.
View fullWidth(const View& view) {
    kit::FlexibleFrame frame;
    frame.maxWidth = std::numeric_limits<double>::infinity();
    frame.alignment = kit::Alignment::topLeading();
    return view.frame(frame);
}

std::vector<View> childBlocks(cmark_node* parent, const Context& context) {
    std::vector<View> blocks;
    for (cmark_node* child = cmark_node_first_child(parent); child;
         child = cmark_node_next(child)) {
        blocks.push_back(blockView(child, context));
    }
    return blocks;
}

View runsView(cmark_node* node, const Context& context, double size,
              kit::FontWeight weight = kit::FontWeight::Regular) {
    kit::TextContent content;
    content.runs = inlineRuns(node, context.look, {size, weight, context.color});
    return kit::text(std::move(content));
}

// An image, alone or alone inside a link: drawn as a picture of its own.
cmark_node* pictureOf(cmark_node* node) {
    if (cmark_node_get_type(node) == CMARK_NODE_IMAGE) return node;
    if (cmark_node_get_type(node) != CMARK_NODE_LINK) return nullptr;
    cmark_node* only = cmark_node_first_child(node);
    if (!only || cmark_node_next(only) || cmark_node_get_type(only) != CMARK_NODE_IMAGE) {
        return nullptr;
    }
    return only;
}

// A linked picture opens its link when clicked, as a linked text does.
View pictureBlock(cmark_node* node, const Context& context) {
    cmark_node* image = pictureOf(node);
    View picture = pictureView(linkAddress(image), plainText(image), context.look);
    if (image == node) return picture;
    kit::EnvironmentPatch plain;
    plain.controls.button = kit::ButtonStyle::Plain;
    return kit::button(std::move(picture),
                       {kit::ButtonRole::None,
                        [address = linkAddress(node)] { platform::openAddress(address); }})
        .environment(std::move(plain));
}

bool blank(const std::vector<cmark_node*>& inlines) {
    for (cmark_node* node : inlines) {
        const std::string text = plainText(node);
        if (text.find_first_not_of(" \t") != std::string::npos) return false;
    }
    return true;
}

// Text with its pictures between its lines, since a line cannot hold one.
View paragraph(cmark_node* node, const Context& context) {
    const MarkdownLook& look = context.look;
    std::vector<View> parts;
    std::vector<cmark_node*> inlines;
    auto endText = [&] {
        if (blank(inlines)) return inlines.clear();
        kit::TextContent content;
        content.runs =
            inlineRuns(inlines, look, {look.bodySize, kit::FontWeight::Regular, context.color});
        parts.push_back(kit::text(std::move(content)));
        inlines.clear();
    };
    for (cmark_node* child = cmark_node_first_child(node); child; child = cmark_node_next(child)) {
        if (!pictureOf(child)) {
            inlines.push_back(child);
            continue;
        }
        endText();
        parts.push_back(pictureBlock(child, context));
    }
    endText();
    if (parts.size() == 1) return parts.front();
    return leadingColumn(std::move(parts), look.blockSpacing / 2);
}

View heading(cmark_node* node, const Context& context) {
    const MarkdownLook& look = context.look;
    const int level = std::clamp(cmark_node_get_heading_level(node), 1, 6);
    View title = runsView(node, context, look.headingSizes[level - 1], look.headingWeight);
    if (!look.rulesUnderTopHeadings || level > 2) return title;
    return leadingColumn({title, kit::divider()}, look.blockSpacing / 3);
}

View codeBlock(cmark_node* node, const Context& context) {
    const MarkdownLook& look = context.look;
    std::string code = cmark_node_get_literal(node) ? cmark_node_get_literal(node) : "";
    while (!code.empty() && code.back() == '\n') code.pop_back();
    kit::TextRun run;
    run.text = code;
    run.font = kit::Font::system(look.codeSize);
    run.monospaced = true;
    run.color = context.color;
    kit::TextContent content;
    content.runs = {run};
    return fullWidth(kit::text(std::move(content)).padding(look.codePadding))
        .background(
            kit::shape(kit::Shape::roundedRectangle(look.codeCornerRadius), look.codeBackground));
}

View quote(cmark_node* node, const Context& context) {
    const MarkdownLook& look = context.look;
    const Context inner = context.nested().withColor(look.secondaryColor);
    View bar =
        kit::color(look.quoteBar)
            .frame(kit::FixedFrame{look.quoteBarWidth, std::nullopt, kit::Alignment::center()});
    View body = leadingColumn(childBlocks(node, inner), look.blockSpacing);
    View quoted = kit::hstack({bar, fullWidth(body.padding(kit::EdgeInsets{4, 0, 4, 0}))},
                              kit::VerticalAlignment::Top, 12);
    if (look.quoteBackground == kit::Color::clear()) return quoted;
    return quoted.background(kit::color(look.quoteBackground));
}

View listMarker(cmark_node* list, cmark_node* item, int index, const Context& context) {
    const MarkdownLook& look = context.look;
    if (isType(item, "tasklist")) {
        const bool done = cmark_gfm_extensions_get_tasklist_item_checked(item);
        return kit::symbol(done ? "checkmark.square" : "square")
            .font(kit::Font::system(look.bodySize))
            .foregroundColor(done ? look.linkColor : look.secondaryColor);
    }
    kit::TextRun marker;
    marker.font = kit::Font::system(look.bodySize);
    marker.color = context.color;
    if (cmark_node_get_list_type(list) == CMARK_ORDERED_LIST) {
        const char delimiter = cmark_node_get_list_delim(list) == CMARK_PAREN_DELIM ? ')' : '.';
        marker.text = std::to_string(cmark_node_get_list_start(list) + index) + delimiter;
    } else {
        marker.text = context.depth % 2 == 0 ? "\u2022" : "\u25e6";
    }
    kit::TextContent content;
    content.runs = {marker};
    return kit::text(std::move(content));
}

View list(cmark_node* node, const Context& context) {
    const MarkdownLook& look = context.look;
    const Context inner = context.nested();
    const double itemSpacing =
        cmark_node_get_list_tight(node) ? look.blockSpacing / 4 : look.blockSpacing;
    std::vector<View> rows;
    int index = 0;
    for (cmark_node* item = cmark_node_first_child(node); item; item = cmark_node_next(item)) {
        View marker = listMarker(node, item, index++, context);
        View body = leadingColumn(childBlocks(item, inner), itemSpacing);
        rows.push_back(kit::hstack({marker, body}, kit::VerticalAlignment::Top, 6));
    }
    return leadingColumn(std::move(rows), itemSpacing);
}

View blockView(cmark_node* node, const Context& context) {
    if (context.depth >= kMaxNesting) return kit::text(plainText(node));
    switch (cmark_node_get_type(node)) {
        case CMARK_NODE_PARAGRAPH:
            return paragraph(node, context);
        case CMARK_NODE_HEADING:
            return heading(node, context);
        case CMARK_NODE_CODE_BLOCK:
        case CMARK_NODE_HTML_BLOCK:  // shown as written, never interpreted
            return codeBlock(node, context);
        case CMARK_NODE_THEMATIC_BREAK:
            return kit::divider();
        case CMARK_NODE_BLOCK_QUOTE:
            return quote(node, context);
        case CMARK_NODE_LIST:
            return list(node, context);
        default:
            break;
    }
    if (isType(node, "table")) {
        return tableView(node, context.look, context.color);
    }
    return leadingColumn(childBlocks(node, context.nested()), context.look.blockSpacing);
}

}  // namespace

View documentView(cmark_node* document, const MarkdownLook& look) {
    const Context context{look, look.textColor, 0};
    return fullWidth(leadingColumn(childBlocks(document, context), look.blockSpacing));
}

}  // namespace zuv::ui::markdown
