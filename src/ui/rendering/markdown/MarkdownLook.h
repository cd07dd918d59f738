#pragma once

// The three looks of the markdown view: sizes, spacing and colours of every
// block kind. Looks are named "basic", "github" and "docc", compared after
// lowercasing; any other name, or none, is the basic look.

#include <array>
#include <string_view>

#include "kit/values/Color.h"
#include "kit/values/Font.h"

namespace zuv::ui::markdown {

struct MarkdownLook {
    double bodySize;
    double blockSpacing;  // between blocks of one container
    std::array<double, 6> headingSizes;
    platform::views::FontWeight headingWeight;
    bool rulesUnderTopHeadings;  // a divider under levels 1 and 2
    platform::views::Color textColor;
    platform::views::Color secondaryColor;  // quotes, image captions
    platform::views::Color linkColor;
    platform::views::Color inlineCodeColor;
    double codeSize;
    platform::views::Color codeBackground;
    double codePadding;
    double codeCornerRadius;
    platform::views::Color quoteBar;
    double quoteBarWidth;
    platform::views::Color quoteBackground;  // clear: none
    platform::views::Color tableBorder;
    platform::views::Color tableHeaderBackground;
    platform::views::Color tableStripe;  // every second body row; clear: none
    double cellPaddingHorizontal;
    double cellPaddingVertical;
};

const MarkdownLook& markdownLook(std::string_view name);

}  // namespace zuv::ui::markdown
