#pragma once

// One styled run of a "Text" node's text. The views join the runs in order;
// how each style applies belongs to the view builders.

#include <optional>
#include <string>
#include <tuple>

#include "protocol/codec/Record.h"
#include "protocol/types/StyleTypes.h"

namespace zuv::view {

struct AttributedStringItem {
    struct AttributedStringStyles {
        // Same keys, kinds and order as the text editor's font.
        using FontConfig = TextEditorStyles::FontSpec;

        std::optional<FontConfig> font;
        std::optional<std::string> color;  // a colour string
        std::optional<bool> bold;
        std::optional<bool> italic;
        std::optional<bool> monospaced;
        std::optional<bool> monospacedDigit;
        std::optional<bool> strikethrough;
        std::optional<std::string> strikethroughColor;  // absent: the text colour
        std::optional<bool> underline;
        std::optional<std::string> underlineColor;  // absent: the text colour
        std::optional<double> kerning;              // points
        std::optional<double> tracking;             // points
        std::optional<double> baselineOffset;       // points

        static constexpr auto wireFields() {
            using S = AttributedStringStyles;
            return std::tuple{wire::field("font", &S::font),
                              wire::field("color", &S::color),
                              wire::field("bold", &S::bold),
                              wire::field("italic", &S::italic),
                              wire::field("monospaced", &S::monospaced),
                              wire::field("monospacedDigit", &S::monospacedDigit),
                              wire::field("strikethrough", &S::strikethrough),
                              wire::field("strikethroughColor", &S::strikethroughColor),
                              wire::field("underline", &S::underline),
                              wire::field("underlineColor", &S::underlineColor),
                              wire::field("kerning", &S::kerning),
                              wire::field("tracking", &S::tracking),
                              wire::field("baselineOffset", &S::baselineOffset)};
        }
        bool operator==(const AttributedStringStyles& other) const;
    };

    std::string content;                           // may be empty
    std::optional<AttributedStringStyles> styles;  // absent: plain text

    static constexpr auto wireFields() {
        return std::tuple{wire::field("content", &AttributedStringItem::content),
                          wire::field("styles", &AttributedStringItem::styles)};
    }
    bool operator==(const AttributedStringItem& other) const;
};

static_assert(wire::fieldCount<AttributedStringItem::AttributedStringStyles> == 13);

}  // namespace zuv::view
