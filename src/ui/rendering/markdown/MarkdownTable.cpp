#include "ui/rendering/markdown/MarkdownTable.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <cstring>
#include <limits>
#include <vector>

#include "kit/Views.h"
#include "ui/rendering/markdown/MarkdownInlines.h"

namespace zuv::ui::markdown {

using kit::View;

namespace {

kit::HorizontalAlignment columnAlignment(const std::uint8_t* alignments, std::size_t columns,
                                         std::size_t column) {
    if (!alignments || column >= columns) return kit::HorizontalAlignment::Leading;
    switch (alignments[column]) {
        case 'c':
            return kit::HorizontalAlignment::Center;
        case 'r':
            return kit::HorizontalAlignment::Trailing;
        default:
            return kit::HorizontalAlignment::Leading;
    }
}

// Every cell fills its column and row, so borders and stripes meet.
View cellView(cmark_node* cell, const MarkdownLook& look, const RunStyle& style,
              kit::HorizontalAlignment alignment, kit::Color background) {
    kit::TextContent content;
    content.runs = inlineRuns(cell, look, style);
    kit::FlexibleFrame frame;
    frame.maxWidth = std::numeric_limits<double>::infinity();
    frame.maxHeight = std::numeric_limits<double>::infinity();
    frame.alignment = {alignment, kit::VerticalAlignment::Center};
    return kit::text(std::move(content))
        .padding(kit::EdgeInsets{look.cellPaddingVertical, look.cellPaddingHorizontal,
                                 look.cellPaddingVertical, look.cellPaddingHorizontal})
        .frame(frame)
        .background(kit::color(background))
        .border(look.tableBorder, 0.5);
}

}  // namespace

View tableView(cmark_node* table, const MarkdownLook& look, kit::Color textColor) {
    const std::size_t columns = cmark_gfm_extensions_get_table_columns(table);
    const std::uint8_t* alignments = cmark_gfm_extensions_get_table_alignments(table);
    std::vector<View> rows;
    std::size_t bodyRow = 0;
    for (cmark_node* row = cmark_node_first_child(table); row; row = cmark_node_next(row)) {
        const bool header = cmark_gfm_extensions_get_table_row_is_header(row) != 0;
        const RunStyle style{look.bodySize,
                             header ? kit::FontWeight::Semibold : kit::FontWeight::Regular,
                             textColor};
        kit::Color background = look.tableHeaderBackground;
        if (!header) background = bodyRow++ % 2 == 1 ? look.tableStripe : kit::Color::clear();
        std::vector<View> cells;
        std::size_t column = 0;
        for (cmark_node* cell = cmark_node_first_child(row); cell; cell = cmark_node_next(cell)) {
            cells.push_back(cellView(cell, look, style,
                                     columnAlignment(alignments, columns, column++), background));
        }
        rows.push_back(kit::gridRow(std::move(cells)));
    }
    kit::GridContent content;
    content.alignment = kit::Alignment::topLeading();
    content.horizontalSpacing = 0;
    content.verticalSpacing = 0;
    return kit::grid(std::move(rows), content).border(look.tableBorder, 1);
}

}  // namespace zuv::ui::markdown
