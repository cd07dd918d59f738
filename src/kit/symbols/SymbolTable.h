#pragma once

// Named system symbols, served from the Material Design icon font, or from an
// Adwaita symbolic icon where the font has nothing that fits. The names live
// in a data table (SymbolNames.txt) that names the font's glyphs by their own
// names, resolved through the codepoint list the font package ships.

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace zuv::kit {

struct SymbolSource {
    char16_t codepoint = 0;          // in the icon font, when not 0
    const char* iconName = nullptr;  // an Adwaita symbolic icon otherwise
};

// Nothing for a name outside the table, or whose glyph the font lacks.
std::optional<SymbolSource> lookupSymbol(std::string_view name);

// Every name the table maps, in the table's order (resolved or not).
const std::vector<std::string_view>& symbolNames();

// The icon font's family, loaded from the package's file when fontconfig does not know it.
QString symbolFontFamily();

// Where the Adwaita icon of that name lives; empty when it is not installed.
QString adwaitaIconPath(const char* iconName);

}  // namespace zuv::kit
