#pragma once

// Named system symbols, served from the Material Design icon font, or from an
// Adwaita symbolic icon where the font has nothing that fits.

#include <QString>
#include <optional>
#include <string_view>

namespace zuv::platform::views {

struct SymbolSource {
    char16_t codepoint = 0;          // in the icon font, when not 0
    const char* iconName = nullptr;  // an Adwaita symbolic icon otherwise
};

std::optional<SymbolSource> lookupSymbol(std::string_view name);

// The icon font's family, loaded from the package's file when fontconfig does not know it.
QString symbolFontFamily();

// Where the Adwaita icon of that name lives; empty when it is not installed.
QString adwaitaIconPath(const char* iconName);

}  // namespace zuv::platform::views
