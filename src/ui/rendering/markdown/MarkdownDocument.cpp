#include "ui/rendering/markdown/MarkdownDocument.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <array>
#include <mutex>

namespace zuv::ui::markdown {

namespace {

constexpr std::array<const char*, 5> kExtensions{"autolink", "strikethrough", "table", "tagfilter",
                                                 "tasklist"};

struct ParserFree {
    void operator()(cmark_parser* parser) const { cmark_parser_free(parser); }
};

}  // namespace

void MarkdownDocument::Free::operator()(cmark_node* node) const {
    cmark_node_free(node);
}

MarkdownDocument::MarkdownDocument(std::string_view text) {
    static std::once_flag registered;
    std::call_once(registered, [] { cmark_gfm_core_extensions_ensure_registered(); });
    const std::unique_ptr<cmark_parser, ParserFree> parser(cmark_parser_new(CMARK_OPT_DEFAULT));
    for (const char* name : kExtensions) {
        if (cmark_syntax_extension* extension = cmark_find_syntax_extension(name)) {
            cmark_parser_attach_syntax_extension(parser.get(), extension);
        }
    }
    cmark_parser_feed(parser.get(), text.data(), text.size());
    root_.reset(cmark_parser_finish(parser.get()));
}

}  // namespace zuv::ui::markdown
