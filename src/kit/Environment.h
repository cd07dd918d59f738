#pragma once

// Values inherited down the description tree, overridable per subtree.

#include <QColor>
#include <optional>
#include <string>

#include "kit/values/Color.h"
#include "kit/values/ControlStyles.h"
#include "kit/values/Font.h"

namespace zuv::kit {

enum class TextCase { None, Uppercase, Lowercase };
enum class MarkdownTheme { Basic, GitHub, DocC };

struct Environment {
    Font font;
    std::optional<Color> foreground;  // absent: the primary colour
    std::optional<Color> tint;        // absent: the accent colour
    bool disabled = false;
    ControlStyles controls;
    TextCase textCase = TextCase::None;
    MarkdownTheme markdownTheme = MarkdownTheme::Basic;

    bool operator==(const Environment&) const = default;

    Color foregroundColor() const { return foreground.value_or(Color::primary()); }
    Color tintColor() const { return tint.value_or(Color::accent()); }

    // Semantic colours take their values here; RGB colours pass through.
    QColor resolve(const Color& color) const;
};

struct EnvironmentPatch {
    std::optional<Font> font;
    std::optional<Color> foreground;
    std::optional<Color> tint;
    bool disable = false;  // disabling is sticky: a subtree cannot re-enable itself
    ControlStylesPatch controls;
    std::optional<TextCase> textCase;
    std::optional<MarkdownTheme> markdownTheme;

    bool operator==(const EnvironmentPatch&) const = default;

    Environment applied(Environment environment) const;
    std::string describe() const;
};

}  // namespace zuv::kit
