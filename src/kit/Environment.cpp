#include "kit/Environment.h"

#include "kit/values/Describe.h"

namespace zuv::kit {
namespace {

QColor fromRgb(const Color& color) {
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

QColor scaledAlpha(QColor base, double factor) {
    base.setAlphaF(static_cast<float>(base.alphaF() * factor));
    return base;
}

const QColor kLabel = QColor::fromRgbF(0, 0, 0, 0.85f);
const QColor kSecondaryLabel = QColor::fromRgbF(0, 0, 0, 0.5f);
const QColor kAccent = QColor::fromRgbF(0, 0.478f, 1);

}  // namespace

QColor Environment::resolve(const Color& color) const {
    switch (color.role) {
        case Color::Role::Rgb:
            return fromRgb(color);
        case Color::Role::Primary:
            return scaledAlpha(kLabel, color.alpha);
        case Color::Role::Secondary:
            return scaledAlpha(kSecondaryLabel, color.alpha);
        case Color::Role::Clear:
            return Qt::transparent;
        case Color::Role::Accent:
            // A tint that is itself the accent colour would loop: use the system accent.
            if (tint && tint->role != Color::Role::Accent) {
                return scaledAlpha(resolve(*tint), color.alpha);
            }
            return scaledAlpha(kAccent, color.alpha);
    }
    return kLabel;
}

Environment EnvironmentPatch::applied(Environment environment) const {
    if (font) environment.font = *font;
    if (foreground) environment.foreground = foreground;
    if (tint) environment.tint = tint;
    if (disable) environment.disabled = true;
    controls.applyTo(environment.controls);
    if (textCase) environment.textCase = *textCase;
    if (markdownTheme) environment.markdownTheme = *markdownTheme;
    return environment;
}

std::string EnvironmentPatch::describe() const {
    static const char* const cases[] = {"none", "uppercase", "lowercase"};
    static const char* const themes[] = {"basic", "github", "docc"};
    Fields fields;
    if (font) fields.add("font", "{" + font->describe() + "}");
    if (foreground) fields.add("foreground", foreground->describe());
    if (tint) fields.add("tint", tint->describe());
    fields.flag("disabled", disable);
    const std::string styles = controls.describe();
    if (!styles.empty()) fields.add("styles", "{" + styles + "}");
    if (textCase) fields.add("textCase", cases[static_cast<int>(*textCase)]);
    if (markdownTheme) fields.add("markdownTheme", themes[static_cast<int>(*markdownTheme)]);
    return fields.text();
}

}  // namespace zuv::kit
