#include "platform/views/symbols/SymbolTable.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <array>

namespace zuv::platform::views {
namespace {

struct Row {
    std::string_view name;
    SymbolSource source;
};

constexpr SymbolSource glyph(char16_t codepoint) {
    return {codepoint, nullptr};
}
constexpr SymbolSource icon(const char* name) {
    return {0, name};
}

// System symbol names onto the icon font's codepoints; sorted by name.
constexpr auto kSymbols = std::to_array<Row>({
    {"arrow.clockwise", glyph(0xe5d5)},
    {"arrow.down", glyph(0xe5db)},
    {"arrow.down.circle", glyph(0xf090)},
    {"arrow.left", glyph(0xe5c4)},
    {"arrow.right", glyph(0xe5c8)},
    {"arrow.triangle.2.circlepath", glyph(0xe627)},
    {"arrow.up", glyph(0xe5d8)},
    {"arrow.up.circle", glyph(0xf09b)},
    {"bell", glyph(0xe7f4)},
    {"bell.fill", glyph(0xe7f4)},
    {"bolt", glyph(0xea0b)},
    {"bolt.fill", glyph(0xea0b)},
    {"bookmark", glyph(0xe866)},
    {"bubble.left", icon("chat-message-new-symbolic")},
    {"calendar", glyph(0xe935)},
    {"camera", glyph(0xe412)},
    {"camera.fill", glyph(0xe412)},
    {"chart.bar", glyph(0xe26b)},
    {"chart.pie", glyph(0xe6c4)},
    {"checkmark", glyph(0xe5ca)},
    {"checkmark.circle", glyph(0xe86c)},
    {"checkmark.circle.fill", glyph(0xe86c)},
    {"checkmark.square", glyph(0xe834)},
    {"chevron.down", glyph(0xe5cf)},
    {"chevron.left", glyph(0xe5cb)},
    {"chevron.left.forwardslash.chevron.right", glyph(0xe86f)},
    {"chevron.right", glyph(0xe5cc)},
    {"chevron.up", glyph(0xe5ce)},
    {"circle", glyph(0xe836)},
    {"circle.fill", glyph(0xef4a)},
    {"clock", glyph(0xe8b5)},
    {"cloud", glyph(0xe2bd)},
    {"cloud.fill", glyph(0xe2bd)},
    {"cpu", glyph(0xe322)},
    {"desktopcomputer", glyph(0xe30c)},
    {"display", glyph(0xef5b)},
    {"doc", glyph(0xe873)},
    {"doc.on.clipboard", glyph(0xe14f)},
    {"doc.on.doc", glyph(0xe14d)},
    {"doc.text", glyph(0xe873)},
    {"ellipsis", glyph(0xe5d3)},
    {"envelope", glyph(0xe158)},
    {"envelope.fill", glyph(0xe158)},
    {"exclamationmark.circle", glyph(0xe000)},
    {"exclamationmark.triangle", glyph(0xe002)},
    {"exclamationmark.triangle.fill", glyph(0xe002)},
    {"externaldrive", icon("drive-harddisk-symbolic")},
    {"eye", glyph(0xe8f4)},
    {"eye.slash", glyph(0xe8f5)},
    {"flag", glyph(0xe153)},
    {"folder", glyph(0xe2c7)},
    {"folder.fill", glyph(0xe2c7)},
    {"gear", glyph(0xe8b8)},
    {"gearshape", glyph(0xe8b8)},
    {"gearshape.fill", glyph(0xe8b8)},
    {"globe", glyph(0xe894)},
    {"hand.thumbsdown", glyph(0xe8db)},
    {"hand.thumbsup", glyph(0xe8dc)},
    {"headphones", glyph(0xf01f)},
    {"heart", glyph(0xe87e)},
    {"heart.fill", glyph(0xe87d)},
    {"hourglass", glyph(0xe88b)},
    {"house", glyph(0xe88a)},
    {"house.fill", glyph(0xe88a)},
    {"info.circle", glyph(0xe88e)},
    {"info.circle.fill", glyph(0xe88e)},
    {"key", glyph(0xe73c)},
    {"keyboard", glyph(0xe312)},
    {"laptopcomputer", glyph(0xe30a)},
    {"line.3.horizontal", glyph(0xe5d2)},
    {"line.3.horizontal.decrease", glyph(0xe152)},
    {"link", glyph(0xe157)},
    {"list.bullet", glyph(0xe896)},
    {"lock", glyph(0xe897)},
    {"lock.fill", glyph(0xe897)},
    {"lock.open", glyph(0xe898)},
    {"magnifyingglass", glyph(0xe8b6)},
    {"mic", glyph(0xe029)},
    {"mic.fill", glyph(0xe029)},
    {"mic.slash", glyph(0xe02b)},
    {"minus", glyph(0xe15b)},
    {"minus.circle", glyph(0xe15c)},
    {"moon", glyph(0xe51c)},
    {"moon.fill", glyph(0xe51c)},
    {"music.note", glyph(0xe405)},
    {"network", icon("network-workgroup-symbolic")},
    {"paperclip", glyph(0xe226)},
    {"paperplane", glyph(0xe163)},
    {"paperplane.fill", glyph(0xe163)},
    {"pause", glyph(0xe034)},
    {"pause.fill", glyph(0xe034)},
    {"pencil", glyph(0xe3c9)},
    {"person", glyph(0xe7fd)},
    {"person.2", glyph(0xe7ef)},
    {"person.circle", glyph(0xe853)},
    {"person.fill", glyph(0xe7fd)},
    {"photo", glyph(0xe410)},
    {"play", glyph(0xe037)},
    {"play.fill", glyph(0xe037)},
    {"plus", glyph(0xe145)},
    {"plus.circle", glyph(0xe147)},
    {"plus.circle.fill", glyph(0xe147)},
    {"power", glyph(0xe8ac)},
    {"printer", glyph(0xe8ad)},
    {"questionmark", glyph(0xeb8b)},
    {"questionmark.circle", glyph(0xe8fd)},
    {"slider.horizontal.3", glyph(0xe429)},
    {"speaker.slash", glyph(0xe04f)},
    {"speaker.wave.2", glyph(0xe050)},
    {"speedometer", glyph(0xe9e4)},
    {"square", glyph(0xe835)},
    {"square.and.arrow.up", glyph(0xe6b8)},
    {"square.fill", glyph(0xeb36)},
    {"square.grid.2x2", glyph(0xe9b0)},
    {"star", glyph(0xe83a)},
    {"star.fill", glyph(0xe838)},
    {"stop", glyph(0xe047)},
    {"stop.fill", glyph(0xe047)},
    {"sun.max", glyph(0xe518)},
    {"sun.max.fill", glyph(0xe430)},
    {"tag", glyph(0xe892)},
    {"terminal", glyph(0xeb8e)},
    {"timer", glyph(0xe425)},
    {"trash", glyph(0xe872)},
    {"trash.fill", glyph(0xe872)},
    {"video", glyph(0xe04b)},
    {"video.slash", glyph(0xe04c)},
    {"wifi", glyph(0xe63e)},
    {"wifi.slash", glyph(0xe648)},
    {"xmark", glyph(0xe5cd)},
    {"xmark.circle", glyph(0xe5c9)},
    {"xmark.circle.fill", glyph(0xe5c9)},
});

static_assert(std::is_sorted(kSymbols.begin(), kSymbols.end(),
                             [](const Row& a, const Row& b) { return a.name < b.name; }));

constexpr const char* kIconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";

}  // namespace

std::optional<SymbolSource> lookupSymbol(std::string_view name) {
    const auto found =
        std::lower_bound(kSymbols.begin(), kSymbols.end(), name,
                         [](const Row& row, std::string_view n) { return row.name < n; });
    if (found == kSymbols.end() || found->name != name) return std::nullopt;
    return found->source;
}

QString symbolFontFamily() {
    static const QString family = [] {
        const QString installed = QStringLiteral("Material Icons");
        if (QFontDatabase::families().contains(installed)) return installed;
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kIconFontFile));
        const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
        return loaded.isEmpty() ? installed : loaded.front();
    }();
    return family;
}

QString adwaitaIconPath(const char* iconName) {
    static const QStringList contexts = {"actions", "apps",      "categories", "devices",
                                         "emblems", "mimetypes", "places",     "status"};
    for (const auto& context : contexts) {
        const QString path = QStringLiteral("/usr/share/icons/Adwaita/scalable/%1/%2.svg")
                                 .arg(context, QString::fromLatin1(iconName));
        if (QFile::exists(path)) return path;
    }
    return {};
}

}  // namespace zuv::platform::views
