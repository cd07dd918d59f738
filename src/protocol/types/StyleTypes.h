#pragma once

// Styling records of single controls, each held by one field of the view
// properties. Every field is optional and none has a default here: the views
// that read them apply their own. Colour strings and style names are carried
// as text and interpreted by the views.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "protocol/codec/Record.h"

namespace zuv::view {

struct ButtonStyles {
    std::optional<std::string> role;
    std::optional<std::string> style;
    std::optional<std::string> borderShape;
    std::optional<double> cornerRadius;
    std::optional<std::string> controlSize;
    std::optional<std::string> tint;
    std::optional<bool> disabled;
    std::optional<std::string> labelStyle;

    static constexpr auto wireFields() {
        using S = ButtonStyles;
        return std::tuple{wire::field("role", &S::role),
                          wire::field("style", &S::style),
                          wire::field("borderShape", &S::borderShape),
                          wire::field("cornerRadius", &S::cornerRadius),
                          wire::field("controlSize", &S::controlSize),
                          wire::field("tint", &S::tint),
                          wire::field("disabled", &S::disabled),
                          wire::field("labelStyle", &S::labelStyle)};
    }
    bool operator==(const ButtonStyles&) const = default;
};

// Used by "TextField" and "SecureField"; only `style` and `disabled` are
// applied, the rest is carried.
struct TextFieldStyles {
    std::optional<std::string> style;
    std::optional<bool> disabled;
    std::optional<bool> focused;
    std::optional<std::string> autocapitalization;
    std::optional<bool> autocorrection;
    std::optional<std::string> keyboardType;
    std::optional<std::string> submitLabel;

    static constexpr auto wireFields() {
        using S = TextFieldStyles;
        return std::tuple{wire::field("style", &S::style),
                          wire::field("disabled", &S::disabled),
                          wire::field("focused", &S::focused),
                          wire::field("autocapitalization", &S::autocapitalization),
                          wire::field("autocorrection", &S::autocorrection),
                          wire::field("keyboardType", &S::keyboardType),
                          wire::field("submitLabel", &S::submitLabel)};
    }
    bool operator==(const TextFieldStyles&) const = default;
};

struct ToggleStyles {
    std::optional<std::string> style;
    std::optional<std::string> tint;
    std::optional<bool> disabled;

    static constexpr auto wireFields() {
        using S = ToggleStyles;
        return std::tuple{wire::field("style", &S::style), wire::field("tint", &S::tint),
                          wire::field("disabled", &S::disabled)};
    }
    bool operator==(const ToggleStyles&) const = default;
};

struct SliderStyles {
    std::optional<std::string> tint;
    std::optional<bool> disabled;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("tint", &SliderStyles::tint),
                          wire::field("disabled", &SliderStyles::disabled)};
    }
    bool operator==(const SliderStyles&) const = default;
};

struct PickerStyles {
    std::optional<std::string> style;
    std::optional<bool> disabled;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("style", &PickerStyles::style),
                          wire::field("disabled", &PickerStyles::disabled)};
    }
    bool operator==(const PickerStyles&) const = default;
};

struct ProgressStyles {
    std::optional<std::string> style;
    std::optional<std::string> tint;

    static constexpr auto wireFields() {
        return std::tuple{wire::field("style", &ProgressStyles::style),
                          wire::field("tint", &ProgressStyles::tint)};
    }
    bool operator==(const ProgressStyles&) const = default;
};

struct ImageStyles {
    std::optional<bool> resizable;
    std::optional<bool> scaledToFit;
    std::optional<bool> scaledToFill;
    std::optional<bool> antialiased;
    std::optional<double> blur;
    std::optional<std::string> symbolWeight;
    std::optional<std::string> symbolScale;
    std::optional<std::string> symbolRenderingMode;

    static constexpr auto wireFields() {
        using S = ImageStyles;
        return std::tuple{wire::field("resizable", &S::resizable),
                          wire::field("scaledToFit", &S::scaledToFit),
                          wire::field("scaledToFill", &S::scaledToFill),
                          wire::field("antialiased", &S::antialiased),
                          wire::field("blur", &S::blur),
                          wire::field("symbolWeight", &S::symbolWeight),
                          wire::field("symbolScale", &S::symbolScale),
                          wire::field("symbolRenderingMode", &S::symbolRenderingMode)};
    }
    bool operator==(const ImageStyles&) const = default;
};

struct VideoSettings {
    std::optional<bool> autoplay;
    std::optional<bool> loop;
    std::optional<bool> muted;
    std::optional<bool> controls;
    std::optional<std::string> gravity;  // carried only

    static constexpr auto wireFields() {
        using S = VideoSettings;
        return std::tuple{wire::field("autoplay", &S::autoplay), wire::field("loop", &S::loop),
                          wire::field("muted", &S::muted), wire::field("controls", &S::controls),
                          wire::field("gravity", &S::gravity)};
    }
    bool operator==(const VideoSettings&) const = default;
};

// Weight, slant, lines and spacing of characters, for a whole text and for a
// single run of it alike.
struct CharacterStyles {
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
        using S = CharacterStyles;
        return std::tuple{wire::field("bold", &S::bold),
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
    bool operator==(const CharacterStyles&) const = default;
};

struct TextStyles : CharacterStyles {
    std::optional<std::int64_t> lineLimit;
    std::optional<std::string> truncationMode;
    std::optional<double> minimumScaleFactor;
    std::optional<bool> allowsTightening;
    std::optional<std::string> textCase;

    static constexpr auto wireFields() {
        using S = TextStyles;
        return std::tuple_cat(wire::inheritedFields<S, CharacterStyles>(),
                              std::tuple{wire::field("lineLimit", &S::lineLimit),
                                         wire::field("truncationMode", &S::truncationMode),
                                         wire::field("minimumScaleFactor", &S::minimumScaleFactor),
                                         wire::field("allowsTightening", &S::allowsTightening),
                                         wire::field("textCase", &S::textCase)});
    }
    bool operator==(const TextStyles&) const = default;
};

struct TextEditorStyles {
    // Also the font of an attributed-text run: same keys, kinds and order.
    struct FontSpec {
        std::optional<std::string> fontName;  // a text-style name or a font name
        std::optional<double> fontSize;
        std::optional<std::string> fontWeight;
        std::optional<std::string> fontPath;  // registered before the font is resolved

        static constexpr auto wireFields() {
            return std::tuple{wire::field("fontName", &FontSpec::fontName),
                              wire::field("fontSize", &FontSpec::fontSize),
                              wire::field("fontWeight", &FontSpec::fontWeight),
                              wire::field("fontPath", &FontSpec::fontPath)};
        }
        bool operator==(const FontSpec&) const = default;
    };

    std::optional<FontSpec> font;
    std::optional<std::string> foregroundColor;
    std::optional<std::string> backgroundColor;
    std::optional<bool> contentBackgroundHidden;
    std::optional<double> lineSpacing;
    std::optional<std::string> textAlignment;
    std::optional<std::int64_t> lineLimit;
    std::optional<bool> autocorrectionDisabled;
    std::optional<bool> scrollsDisabled;
    std::optional<std::string> editorStyle;
    std::optional<bool> findNavigatorEnabled;  // carried only

    static constexpr auto wireFields() {
        using S = TextEditorStyles;
        return std::tuple{wire::field("font", &S::font),
                          wire::field("foregroundColor", &S::foregroundColor),
                          wire::field("backgroundColor", &S::backgroundColor),
                          wire::field("contentBackgroundHidden", &S::contentBackgroundHidden),
                          wire::field("lineSpacing", &S::lineSpacing),
                          wire::field("textAlignment", &S::textAlignment),
                          wire::field("lineLimit", &S::lineLimit),
                          wire::field("autocorrectionDisabled", &S::autocorrectionDisabled),
                          wire::field("scrollsDisabled", &S::scrollsDisabled),
                          wire::field("editorStyle", &S::editorStyle),
                          wire::field("findNavigatorEnabled", &S::findNavigatorEnabled)};
    }
    bool operator==(const TextEditorStyles&) const = default;
};

static_assert(wire::fieldCount<ButtonStyles> == 8);
static_assert(wire::fieldCount<TextFieldStyles> == 7);
static_assert(wire::fieldCount<ToggleStyles> == 3);
static_assert(wire::fieldCount<ImageStyles> == 8);
static_assert(wire::fieldCount<VideoSettings> == 5);
static_assert(wire::fieldCount<CharacterStyles> == 11);
static_assert(wire::fieldCount<TextStyles> == 16);
static_assert(wire::fieldCount<TextEditorStyles> == 11);

}  // namespace zuv::view
