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
    kit::FontWeight headingWeight;
    bool rulesUnderTopHeadings;  // a divider under levels 1 and 2
    kit::Color textColor;
    kit::Color secondaryColor;  // quotes, image captions
    kit::Color linkColor;
    kit::Color inlineCodeColor;
    double codeSize;
    kit::Color codeBackground;
    double codePadding;
    double codeCornerRadius;
    kit::Color quoteBar;
    double quoteBarWidth;
    kit::Color quoteBackground;  // clear: none
    kit::Color tableBorder;
    kit::Color tableHeaderBackground;
    kit::Color tableStripe;  // every second body row; clear: none
    double cellPaddingHorizontal;
    double cellPaddingVertical;
};

const MarkdownLook& markdownLook(std::string_view name);

}  // namespace zuv::ui::markdown
