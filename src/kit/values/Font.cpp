#include "kit/values/Font.h"

#include <array>
#include <cmath>

#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

struct StyleRow {
    const char* name;
    TextStyleMetrics metrics;
};

// Desktop text sizes in points; the headline is the body size in bold.
constexpr std::array<StyleRow, kTextStyleCount> kStyles{{
    {"largeTitle", {26, FontWeight::Regular}},
    {"title", {22, FontWeight::Regular}},
    {"title2", {17, FontWeight::Regular}},
    {"title3", {15, FontWeight::Regular}},
    {"headline", {13, FontWeight::Bold}},
    {"subheadline", {11, FontWeight::Regular}},
    {"body", {13, FontWeight::Regular}},
    {"callout", {12, FontWeight::Regular}},
    {"caption", {10, FontWeight::Regular}},
    {"caption2", {10, FontWeight::Regular}},
    {"footnote", {10, FontWeight::Regular}},
}};

constexpr std::array<const char*, kFontWeightCount> kWeightNames{
    "ultraLight", "thin", "light", "regular", "medium", "semibold", "bold", "heavy", "black"};

// Sizes from outside: non-finite or not positive gives the body size.
double sanitizedSize(double size) {
    return std::isfinite(size) && size > 0 ? size : 13.0;
}

}  // namespace

TextStyleMetrics textStyleMetrics(TextStyle style) {
    return kStyles[static_cast<int>(style)].metrics;
}

std::string describe(TextStyle style) {
    return kStyles[static_cast<int>(style)].name;
}

std::string describe(FontWeight weight) {
    return kWeightNames[static_cast<int>(weight)];
}

Font Font::textStyle(TextStyle style) {
    Font font;
    font.style = style;
    return font;
}

Font Font::system(double size, FontWeight weight) {
    Font font;
    font.kind = Kind::System;
    font.size = sanitizedSize(size);
    font.weight = weight;
    return font;
}

Font Font::custom(std::string family, double size, FontWeight fallbackWeight) {
    Font font = system(size, fallbackWeight);
    font.kind = Kind::Custom;
    font.family = std::move(family);
    return font;
}

double Font::pointSize() const {
    return kind == Kind::Style ? textStyleMetrics(style).size : size;
}

FontWeight Font::effectiveWeight() const {
    return kind == Kind::Style ? textStyleMetrics(style).weight : weight;
}

std::string Font::describe() const {
    std::string text;
    switch (kind) {
        case Kind::Style:
            text = kit::describe(style);
            break;
        case Kind::System:
            text =
                "system " + Fields().add("size", size).add("weight", kit::describe(weight)).text();
            break;
        case Kind::Custom:
            text = "custom " + Fields()
                                   .addQuoted("family", family)
                                   .add("size", size)
                                   .add("weight", kit::describe(weight))
                                   .text();
            break;
    }
    if (italic) text += " italic";
    if (monospaced) text += " monospaced";
    return text;
}

}  // namespace zuv::kit
