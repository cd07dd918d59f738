#include "ui/rendering/markdown/MarkdownInlines.h"

#include <cmark-gfm.h>

#include <cstring>
#include <string>

namespace zuv::ui::markdown {

namespace {

constexpr int kMaxNesting = 64;  // deeper emphasis is read as plain text

class RunBuilder {
  public:
    RunBuilder(const MarkdownLook& look, const RunStyle& style) : look_(look) {
        base_.font = kit::Font::system(style.size, style.weight);
        base_.color = style.color;
    }

    void children(cmark_node* parent, const kit::TextRun& style, int depth) {
        for (cmark_node* child = cmark_node_first_child(parent); child;
             child = cmark_node_next(child)) {
            node(child, style, depth);
        }
    }

    void nodes(const std::vector<cmark_node*>& nodes) {
        for (cmark_node* each : nodes) node(each, base_, 0);
    }

    std::vector<kit::TextRun> take() { return std::move(runs_); }
    const kit::TextRun& base() const { return base_; }

  private:
    void node(cmark_node* node, kit::TextRun style, int depth) {
        switch (cmark_node_get_type(node)) {
            case CMARK_NODE_TEXT:
            case CMARK_NODE_HTML_INLINE:  // shown as written, never interpreted
                return add(literal(node), style);
            case CMARK_NODE_SOFTBREAK:
                return add(" ", style);
            case CMARK_NODE_LINEBREAK:
                return add("\n", style);
            case CMARK_NODE_CODE:
                style.monospaced = true;
                style.color = look_.inlineCodeColor;
                if (style.font)
                    style.font->size = style.font->size * look_.codeSize / look_.bodySize;
                return add(literal(node), style);
            case CMARK_NODE_EMPH:
                style.italic = true;
                break;
            case CMARK_NODE_STRONG:
                style.bold = true;
                break;
            case CMARK_NODE_LINK:
                style.color = look_.linkColor;
                style.underline = true;
                style.link = linkAddress(node);
                break;
            case CMARK_NODE_IMAGE:
                // Inside emphasis or a link with more around it, a picture
                // cannot be drawn in the line: its alternative text stands in.
                style.color = look_.secondaryColor;
                style.italic = true;
                break;
            default:
                if (std::strcmp(cmark_node_get_type_string(node), "strikethrough") == 0) {
                    style.strikethrough = true;
                }
                break;
        }
        if (depth >= kMaxNesting) return add(plainText(node), base_);
        children(node, style, depth + 1);
    }

    static std::string literal(cmark_node* node) {
        const char* text = cmark_node_get_literal(node);
        return text ? text : "";
    }

    // Neighbouring runs of one style merge into one.
    void add(const std::string& text, const kit::TextRun& style) {
        if (text.empty()) return;
        kit::TextRun run = style;
        run.text.clear();
        if (!runs_.empty()) {
            kit::TextRun last = runs_.back();
            last.text.clear();
            if (last == run) {
                runs_.back().text += text;
                return;
            }
        }
        run.text = text;
        runs_.push_back(std::move(run));
    }

    const MarkdownLook& look_;
    kit::TextRun base_;
    std::vector<kit::TextRun> runs_;
};

}  // namespace

std::string plainText(cmark_node* node) {
    std::string text;
    cmark_iter* iter = cmark_iter_new(node);
    for (cmark_event_type event; (event = cmark_iter_next(iter)) != CMARK_EVENT_DONE;) {
        if (event != CMARK_EVENT_ENTER) continue;
        if (const char* literal = cmark_node_get_literal(cmark_iter_get_node(iter)))
            text += literal;
    }
    cmark_iter_free(iter);
    return text;
}

std::string linkAddress(cmark_node* node) {
    const char* url = cmark_node_get_url(node);
    return url ? url : "";
}

std::vector<kit::TextRun> inlineRuns(cmark_node* block, const MarkdownLook& look,
                                     const RunStyle& style) {
    RunBuilder builder(look, style);
    builder.children(block, builder.base(), 0);
    return builder.take();
}

std::vector<kit::TextRun> inlineRuns(const std::vector<cmark_node*>& nodes,
                                     const MarkdownLook& look, const RunStyle& style) {
    RunBuilder builder(look, style);
    builder.nodes(nodes);
    return builder.take();
}

}  // namespace zuv::ui::markdown
