#include "ui/rendering/builders/editor/TextEditorWrapper.h"

#include <algorithm>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/FontNames.h"
#include "ui/rendering/modifiers/ViewColors.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

using Styles = ViewNode::TextEditorStyles;

// A style field counts only when the record is there and holds it.
template <class T>
const T* styleField(const std::optional<Styles>& styles, std::optional<T> Styles::*field) {
    return styles && ((*styles).*field) ? &*((*styles).*field) : nullptr;
}

template <class T>
std::optional<T> styleOr(const std::optional<Styles>& styles, std::optional<T> Styles::*field,
                         const std::optional<T>& legacy) {
    const T* styled = styleField(styles, field);
    return styled ? std::optional<T>(*styled) : legacy;
}

kit::TextLineAlignment lineAlignment(const std::string* name) {
    const std::string alignment = name ? lowercased(*name) : std::string();
    if (alignment == "center") return kit::TextLineAlignment::Center;
    if (alignment == "trailing") return kit::TextLineAlignment::Trailing;
    return kit::TextLineAlignment::Leading;
}

}  // namespace

kit::View TextEditorWrapper::body() const {
    kit::TextFieldContent content;
    content.text = text;
    content.onChange = [onEvent = onEvent, nodeId = nodeId](const std::string& now) {
        sendEvent(onEvent, nodeId, "change:" + now);
    };
    kit::TextEditorLook& look = content.editor;
    if (const double* spacing = styleField(styles, &Styles::lineSpacing))
        look.lineSpacing = *spacing;
    look.alignment = lineAlignment(styleField(styles, &Styles::textAlignment));
    if (const auto limit = styleOr(styles, &Styles::lineLimit, legacyLineLimit)) {
        look.lineLimit = static_cast<int>(std::clamp<std::int64_t>(*limit, 0, 1 << 20));
    }
    look.scrollDisabled =
        styleOr(styles, &Styles::scrollsDisabled, std::optional(legacyScrollsDisabled)).value();
    // Autocorrection: the platform editor corrects nothing, so there is
    // nothing to turn off.
    const bool hidden = styleOr(styles, &Styles::contentBackgroundHidden,
                                std::optional(legacyContentBackgroundHidden))
                            .value();
    const auto background = styleOr(styles, &Styles::backgroundColor, legacyContentBackground);
    look.backgroundHidden = hidden || background.has_value();
    const std::string* style = styleField(styles, &Styles::editorStyle);
    look.plainStyle = style && lowercased(*style) == "plain";
    // The find navigator has no effect.

    kit::View editor = kit::textEditor(std::move(content));
    const auto* font = styleField(styles, &Styles::font);
    if (font && font->fontName) {
        const std::string* weight = font->fontWeight ? &*font->fontWeight : nullptr;
        const std::string* path = font->fontPath ? &*font->fontPath : nullptr;
        editor = editor.font(zuvFont(*font->fontName, font->fontSize, weight, path));
    }
    if (const std::string* color = styleField(styles, &Styles::foregroundColor)) {
        editor = editor.foregroundColor(zuvColor(*color));
    }
    if (!hidden && background) editor = editor.background(kit::color(zuvColor(*background)));
    return editor;
}

}  // namespace zuv::ui
