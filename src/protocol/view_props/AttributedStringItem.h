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
    struct AttributedStringStyles : CharacterStyles {
        // Same keys, kinds and order as the text editor's font.
        using FontConfig = TextEditorStyles::FontSpec;

        std::optional<FontConfig> font;
        std::optional<std::string> color;  // a colour string

        static constexpr auto wireFields() {
            using S = AttributedStringStyles;
            return std::tuple_cat(
                std::tuple{wire::field("font", &S::font), wire::field("color", &S::color)},
                wire::inheritedFields<S, CharacterStyles>());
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
