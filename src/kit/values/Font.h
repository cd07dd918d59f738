#pragma once

// Fonts as descriptions: a text style, the system font at a size, or a named
// family. The font resolver turns them into QFonts.

#include <string>

namespace zuv::kit {

enum class TextStyle {
    LargeTitle,
    Title,
    Title2,
    Title3,
    Headline,
    Subheadline,
    Body,
    Callout,
    Caption,
    Caption2,
    Footnote
};
inline constexpr int kTextStyleCount = 11;

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };
inline constexpr int kFontWeightCount = 9;

struct TextStyleMetrics {
    double size;
    FontWeight weight;
};
TextStyleMetrics textStyleMetrics(TextStyle style);

std::string describe(TextStyle style);
std::string describe(FontWeight weight);

struct Font {
    enum class Kind { Style, System, Custom };

    Kind kind = Kind::Style;
    TextStyle style = TextStyle::Body;
    double size = 13;                         // System and Custom
    FontWeight weight = FontWeight::Regular;  // System, and Custom when it falls back
    std::string family;                       // Custom
    bool italic = false;
    bool monospaced = false;

    bool operator==(const Font&) const = default;

    static Font textStyle(TextStyle style);
    static Font system(double size, FontWeight weight = FontWeight::Regular);
    static Font custom(std::string family, double size,
                       FontWeight fallbackWeight = FontWeight::Regular);

    // The size and weight this font is drawn with, text styles included.
    double pointSize() const;
    FontWeight effectiveWeight() const;

    std::string describe() const;
};

}  // namespace zuv::kit
