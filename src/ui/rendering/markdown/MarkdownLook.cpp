#include "ui/rendering/markdown/MarkdownLook.h"

#include <string>

#include "protocol/extensions/StringExtensions.h"

namespace zuv::ui::markdown {

namespace {

using kit::Color;
using kit::FontWeight;

Color hex(unsigned rgb) {
    return Color::rgb(((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0,
                      (rgb & 0xff) / 255.0);
}

const MarkdownLook kBasic{
    .bodySize = 13,
    .blockSpacing = 8,
    .headingSizes = {26, 22, 18, 15, 13, 12},
    .headingWeight = FontWeight::Bold,
    .rulesUnderTopHeadings = false,
    .textColor = Color::primary(),
    .secondaryColor = Color::secondary(),
    .linkColor = Color::accent(),
    .inlineCodeColor = Color::primary(),
    .codeSize = 12,
    .codeBackground = Color::rgb(0, 0, 0, 0.05),
    .codePadding = 8,
    .codeCornerRadius = 6,
    .quoteBar = Color::rgb(0, 0, 0, 0.15),
    .quoteBarWidth = 3,
    .quoteBackground = Color::clear(),
    .tableBorder = Color::rgb(0, 0, 0, 0.15),
    .tableHeaderBackground = Color::clear(),
    .tableStripe = Color::clear(),
    .cellPaddingHorizontal = 6,
    .cellPaddingVertical = 3,
};

const MarkdownLook kGitHub{
    .bodySize = 16,
    .blockSpacing = 16,
    .headingSizes = {32, 24, 20, 16, 14, 13.6},
    .headingWeight = FontWeight::Semibold,
    .rulesUnderTopHeadings = true,
    .textColor = hex(0x1f2328),
    .secondaryColor = hex(0x656d76),
    .linkColor = hex(0x0969da),
    .inlineCodeColor = hex(0x1f2328),
    .codeSize = 13.6,
    .codeBackground = hex(0xf6f8fa),
    .codePadding = 16,
    .codeCornerRadius = 6,
    .quoteBar = hex(0xd0d7de),
    .quoteBarWidth = 4,
    .quoteBackground = Color::clear(),
    .tableBorder = hex(0xd0d7de),
    .tableHeaderBackground = Color::clear(),
    .tableStripe = hex(0xf6f8fa),
    .cellPaddingHorizontal = 13,
    .cellPaddingVertical = 6,
};

const MarkdownLook kDocC{
    .bodySize = 17,
    .blockSpacing = 14,
    .headingSizes = {34, 28, 22, 19, 17, 17},
    .headingWeight = FontWeight::Bold,
    .rulesUnderTopHeadings = false,
    .textColor = hex(0x1d1d1f),
    .secondaryColor = hex(0x6e6e73),
    .linkColor = hex(0x0066cc),
    .inlineCodeColor = hex(0x1d1d1f),
    .codeSize = 14,
    .codeBackground = hex(0xf5f5f7),
    .codePadding = 14,
    .codeCornerRadius = 15,
    .quoteBar = hex(0x0066cc),
    .quoteBarWidth = 4,
    .quoteBackground = hex(0xf0f5fa),
    .tableBorder = hex(0xd2d2d7),
    .tableHeaderBackground = hex(0xf5f5f7),
    .tableStripe = Color::clear(),
    .cellPaddingHorizontal = 10,
    .cellPaddingVertical = 6,
};

}  // namespace

const MarkdownLook& markdownLook(std::string_view name) {
    const std::string word = lowercased(name);
    if (word == "github") return kGitHub;
    if (word == "docc") return kDocC;
    return kBasic;
}

}  // namespace zuv::ui::markdown
