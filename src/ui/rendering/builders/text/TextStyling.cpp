#include "ui/rendering/builders/text/TextStyling.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "protocol/extensions/StringExtensions.h"
#include "ui/rendering/modifiers/FontNames.h"
#include "ui/rendering/modifiers/NameTable.h"
#include "ui/rendering/modifiers/ViewColors.h"

#include "kit/Views.h"

namespace zuv::ui {

namespace {

constexpr Names<kit::TruncationMode, 2> kTruncationModes{{
    {"head", kit::TruncationMode::Head},
    {"middle", kit::TruncationMode::Middle},
}};

constexpr Names<kit::TextCase, 2> kTextCases{{
    {"uppercase", kit::TextCase::Uppercase},
    {"lowercase", kit::TextCase::Lowercase},
}};

bool isTrue(const std::optional<bool>& flag) {
    return flag.value_or(false);
}

std::optional<kit::Font> segmentFont(const view::AttributedStringItem::AttributedStringStyles& s) {
    if (!s.font) return std::nullopt;
    const auto& f = *s.font;
    const std::string* weight = f.fontWeight ? &*f.fontWeight : nullptr;
    if (f.fontName) {
        return zuvFont(*f.fontName, f.fontSize, weight, f.fontPath ? &*f.fontPath : nullptr);
    }
    if (f.fontSize) return kit::Font::system(*f.fontSize, zuvFontWeight(weight));
    return std::nullopt;
}

int lineLimitOf(std::int64_t limit) {
    return static_cast<int>(std::clamp<std::int64_t>(limit, INT_MIN, INT_MAX));
}

// The kit shrinks within 0.01…1; what is not a number does not shrink.
double scaleFactorOf(double factor) {
    return std::isnan(factor) ? 1.0 : std::clamp(factor, 0.01, 1.0);
}

}  // namespace

kit::TruncationMode truncationModeNamed(const std::string& name) {
    return lookup(kTruncationModes, lowercased(name)).value_or(kit::TruncationMode::Tail);
}

kit::TextCase textCaseNamed(const std::string& name) {
    return lookup(kTextCases, lowercased(name)).value_or(kit::TextCase::None);
}

void applyCharacterStyles(kit::TextRun& run, const view::CharacterStyles& s) {
    if (isTrue(s.bold)) run.bold = true;
    if (isTrue(s.italic)) run.italic = true;
    if (isTrue(s.monospaced)) run.monospaced = true;
    if (isTrue(s.monospacedDigit)) run.monospacedDigit = true;
    if (isTrue(s.strikethrough)) {
        run.strikethrough = true;
        if (s.strikethroughColor) run.strikethroughColor = zuvColor(*s.strikethroughColor);
    }
    if (isTrue(s.underline)) {
        run.underline = true;
        if (s.underlineColor) run.underlineColor = zuvColor(*s.underlineColor);
    }
    if (s.kerning) run.kerning = *s.kerning;
    if (s.tracking) run.tracking = *s.tracking;
    if (s.baselineOffset) run.baselineOffset = *s.baselineOffset;
}

kit::TextRun segmentRun(const view::AttributedStringItem& item) {
    kit::TextRun run;
    run.text = item.content;
    if (!item.styles) return run;
    const auto& s = *item.styles;
    run.font = segmentFont(s);
    if (s.color) run.color = zuvColor(*s.color);
    applyCharacterStyles(run, s);
    return run;
}

kit::View applyTextViewModifiers(kit::TextContent text, const view::TextStyles* styles) {
    if (!styles) return kit::text(std::move(text));
    if (styles->lineLimit) text.lineLimit = lineLimitOf(*styles->lineLimit);
    if (styles->truncationMode) text.truncation = truncationModeNamed(*styles->truncationMode);
    if (styles->minimumScaleFactor)
        text.minimumScaleFactor = scaleFactorOf(*styles->minimumScaleFactor);
    if (isTrue(styles->allowsTightening)) text.allowsTightening = true;
    kit::View view = kit::text(std::move(text));
    if (!styles->textCase) return view;
    kit::EnvironmentPatch patch;
    patch.textCase = textCaseNamed(*styles->textCase);
    return view.environment(std::move(patch));
}

}  // namespace zuv::ui
