#pragma once

// A parsed markdown document: CommonMark with the GitHub extensions
// "autolink", "strikethrough", "table", "tagfilter" and "tasklist", parsed
// with the default options. Owns the node tree.

#include <memory>
#include <string_view>

struct cmark_node;

namespace zuv::ui::markdown {

class MarkdownDocument {
  public:
    explicit MarkdownDocument(std::string_view text);

    cmark_node* root() const { return root_.get(); }

  private:
    struct Free {
        void operator()(cmark_node* node) const;
    };
    std::unique_ptr<cmark_node, Free> root_;
};

}  // namespace zuv::ui::markdown
