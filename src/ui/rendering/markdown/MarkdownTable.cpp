#include "ui/rendering/markdown/MarkdownTable.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstring>
#include <limits>
#include <vector>

#include "kit/Views.h"
#include "ui/rendering/markdown/MarkdownInlines.h"

namespace zuv::ui::markdown {

namespace views = platform::views;
using views::View;

namespace {

views::HorizontalAlignment columnAlignment(const std::uint8_t* alignments, std::size_t columns,
                                           std::size_t column) {
    if (!alignments || column >= columns) return views::HorizontalAlignment::Leading;
    switch (alignments[column]) {
        case 'c':
            return views::HorizontalAlignment::Center;
        case 'r':
            return views::HorizontalAlignment::Trailing;
        default:
            return views::HorizontalAlignment::Leading;
    }
}

// Every cell fills its column and row, so borders and stripes meet.
View cellView(cmark_node* cell, const MarkdownLook& look, const RunStyle& style,
              views::HorizontalAlignment alignment, views::Color background) {
    views::TextContent content;
    content.runs = inlineRuns(cell, look, style);
    views::FlexibleFrame frame;
    frame.maxWidth = std::numeric_limits<double>::infinity();
    frame.maxHeight = std::numeric_limits<double>::infinity();
    frame.alignment = {alignment, views::VerticalAlignment::Center};
    return views::text(std::move(content))
        .padding(views::EdgeInsets{look.cellPaddingVertical, look.cellPaddingHorizontal,
                                   look.cellPaddingVertical, look.cellPaddingHorizontal})
        .frame(frame)
        .background(views::color(background))
        .border(look.tableBorder, 0.5);
}

}  // namespace

View tableView(cmark_node* table, const MarkdownLook& look, views::Color textColor) {
    const std::size_t columns = cmark_gfm_extensions_get_table_columns(table);
    const std::uint8_t* alignments = cmark_gfm_extensions_get_table_alignments(table);
    std::vector<View> rows;
    std::size_t bodyRow = 0;
    for (cmark_node* row = cmark_node_first_child(table); row; row = cmark_node_next(row)) {
        const bool header = cmark_gfm_extensions_get_table_row_is_header(row) != 0;
        const RunStyle style{look.bodySize,
                             header ? views::FontWeight::Semibold : views::FontWeight::Regular,
                             textColor};
        views::Color background = look.tableHeaderBackground;
        if (!header) background = bodyRow++ % 2 == 1 ? look.tableStripe : views::Color::clear();
        std::vector<View> cells;
        std::size_t column = 0;
        for (cmark_node* cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell)) {
            cells.push_back(cellView(cell, look, style,
                                     columnAlignment(alignments, columns, column++), background));
        }
        rows.push_back(views::gridRow(std::move(cells)));
    }
    views::GridContent content;
    content.alignment = views::Alignment::topLeading();
    content.horizontalSpacing = 0;
    content.verticalSpacing = 0;
    return views::grid(std::move(rows), content).border(look.tableBorder, 1);
}

}  // namespace zuv::ui::markdown
