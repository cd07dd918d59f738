#include "protocol/extensions/ColorExtensions.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>

#include <locale.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "protocol/extensions/StringExtensions.h"

namespace zuv::view {
namespace {

struct ColorName {
    std::string_view name;  // lowercase
    ViewColorName view;
    SystemColorName statusIcon;
};

constexpr std::array<ColorName, 21> kColorNames{{
    {"red", ViewColorName::red, SystemColorName::systemRed},
    {"blue", ViewColorName::blue, SystemColorName::systemBlue},
    {"green", ViewColorName::green, SystemColorName::systemGreen},
    {"yellow", ViewColorName::yellow, SystemColorName::systemYellow},
    {"orange", ViewColorName::orange, SystemColorName::systemOrange},
    {"purple", ViewColorName::purple, SystemColorName::systemPurple},
    {"pink", ViewColorName::pink, SystemColorName::systemPink},
    {"white", ViewColorName::white, SystemColorName::white},
    {"black", ViewColorName::black, SystemColorName::black},
    {"gray", ViewColorName::gray, SystemColorName::systemGray},
    {"grey", ViewColorName::gray, SystemColorName::systemGray},
    {"clear", ViewColorName::clear, SystemColorName::clear},
    {"indigo", ViewColorName::indigo, SystemColorName::systemIndigo},
    {"cyan", ViewColorName::cyan, SystemColorName::cyan},
    {"mint", ViewColorName::mint, SystemColorName::systemMint},
    {"teal", ViewColorName::teal, SystemColorName::systemTeal},
    {"brown", ViewColorName::brown, SystemColorName::systemBrown},
    {"primary", ViewColorName::primary, SystemColorName::label},
    {"secondary", ViewColorName::secondary, SystemColorName::secondaryLabel},
    {"accentcolor", ViewColorName::accentColor, SystemColorName::controlAccent},
    {"accent", ViewColorName::accentColor, SystemColorName::controlAccent},
}};

const ColorName* findColorName(std::string_view base) {
    const std::string name = lowercased(base);
    for (const ColorName& entry : kColorNames) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

// The whole text as the C library's strtod reads it in the C locale; no
// leading white space, nothing after the number.
std::optional<double> parseOpacity(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (std::string_view(" \t\n\v\f\r", 7).find(text.front()) != std::string_view::npos) {
        return std::nullopt;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string terminated(text);  // an inner NUL stops the parse short of the end
    char* end = nullptr;
    const double value = strtod_l(terminated.c_str(), &end, cLocale);
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    return value;
}

struct SplitColor {
    std::string_view base;
    std::optional<double> opacity;
};

// Only the last ":" can start an opacity; a suffix that is no number keeps
// the whole text as the base.
SplitColor splitOpacity(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return {text, std::nullopt};
    if (const auto opacity = parseOpacity(text.substr(colon + 1))) {
        return {text.substr(0, colon), opacity};
    }
    return {text, std::nullopt};
}

bool isAlphanumeric(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

// The text without the non-alphanumeric characters at either end, as a copy
// of its own (a temporary substring would alias the local buffer).
icu::UnicodeString trimmedToAlphanumerics(std::string_view text) {
    const icu::UnicodeString unicode =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), std::int32_t(text.size())));
    std::int32_t start = 0;
    while (start < unicode.length() && !isAlphanumeric(unicode.char32At(start))) {
        start = unicode.moveIndex32(start, 1);
    }
    std::int32_t end = unicode.length();
    while (end > start) {
        const std::int32_t previous = unicode.moveIndex32(end, -1);
        if (isAlphanumeric(unicode.char32At(previous))) break;
        end = previous;
    }
    return icu::UnicodeString(unicode, start, end - start);
}

int hexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// An optional "0x", then hex digits up to the first other character; 0 when
// there are none. Saturates instead of wrapping.
std::uint64_t scanHex(const icu::UnicodeString& text) {
    std::int32_t i = 0;
    if (text.length() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X') &&
        hexDigit(text[2]) >= 0) {
        i = 2;
    }
    std::uint64_t value = 0;
    for (; i < text.length() && hexDigit(text[i]) >= 0; ++i) {
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
            value = std::numeric_limits<std::uint64_t>::max();
        } else {
            value = (value << 4) | std::uint64_t(hexDigit(text[i]));
        }
    }
    return value;
}

// User-perceived characters (grapheme clusters).
std::int32_t countCharacters(const icu::UnicodeString& text) {
    thread_local const std::unique_ptr<icu::BreakIterator> characters = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> iterator(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(iterator) : nullptr;
    }();
    if (!characters) return text.countChar32();
    characters->setText(text);
    std::int32_t count = 0;
    for (std::int32_t at = characters->next(); at != icu::BreakIterator::DONE;
         at = characters->next()) {
        ++count;
    }
    return count;
}

double channel(std::uint64_t value, int shift, std::uint64_t mask, int scale) {
    return double(((value >> shift) & mask) * std::uint64_t(scale)) / 255.0;
}

}  // namespace

RgbaColor RgbaColor::fromHex(std::string_view text) {
    const icu::UnicodeString trimmed = trimmedToAlphanumerics(text);
    const std::uint64_t v = scanHex(trimmed);
    // The length counts characters, not the digits read: a bad character
    // keeps the digits before it, right-aligned.
    switch (countCharacters(trimmed)) {
        case 3:
            return {channel(v, 8, 0xF, 17), channel(v, 4, 0xF, 17), channel(v, 0, 0xF, 17), 1};
        case 6:
            return {channel(v, 16, 0xFF, 1), channel(v, 8, 0xFF, 1), channel(v, 0, 0xFF, 1), 1};
        case 8:
            return {channel(v, 16, 0xFF, 1), channel(v, 8, 0xFF, 1), channel(v, 0, 0xFF, 1),
                    channel(v, 24, 0xFF, 1)};
        default:
            return {0, 0, 0, 1};
    }
}

ViewColor ViewColor::fromZuvColor(std::string_view zuvColor) {
    const SplitColor split = splitOpacity(zuvColor);
    ViewColor color;
    color.opacity = split.opacity;
    if (const ColorName* named = findColorName(split.base)) {
        color.base = named->view;
    } else if (split.base.starts_with('#')) {
        color.base = RgbaColor::fromHex(split.base);
    }
    return color;
}

StatusIconColor StatusIconColor::fromZuvColor(std::string_view zuvColor) {
    const SplitColor split = splitOpacity(zuvColor);
    StatusIconColor color;
    if (const ColorName* named = findColorName(split.base)) {
        color.base = named->statusIcon;
    } else if (split.base.starts_with('#')) {
        color.base = RgbaColor::fromHex(split.base);
    }
    // A NaN is not below 1 and leaves the colour as looked up.
    if (split.opacity && *split.opacity < 1.0) color.alpha = split.opacity;
    return color;
}

}  // namespace zuv::view
