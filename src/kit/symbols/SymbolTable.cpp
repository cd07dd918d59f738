#include "kit/symbols/SymbolTable.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <deque>
#include <string>
#include <utility>

namespace zuv::kit {
namespace {

constexpr const char* kIconFontFile =
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
// The font package's list of glyph names and their codepoints.
constexpr const char* kCodepointList =
    "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";
constexpr const char* kNameTable = ":/symbols/SymbolNames.txt";
constexpr std::string_view kAdwaitaPrefix = "adwaita:";

QHash<QString, char16_t> readCodepoints() {
    QHash<QString, char16_t> codepoints;
    QFile file(QString::fromLatin1(kCodepointList));
    if (!file.open(QIODevice::ReadOnly)) return codepoints;
    static const QRegularExpression entry(QStringLiteral(R"re("([a-z0-9_]+)":\s*([0-9a-f]{4}))re"));
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = entry.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        codepoints.insert(found.captured(1),
                          static_cast<char16_t>(found.captured(2).toUShort(nullptr, 16)));
    }
    return codepoints;
}

// The name table read once: its names in order, and the resolved ones sorted
// for lookup. Icon names live in a deque so the sources can point into it.
struct Table {
    std::deque<std::string> text;  // every name and icon name, stable in place
    std::vector<std::string_view> names;
    std::vector<std::pair<std::string_view, SymbolSource>> resolved;

    Table() {
        QFile file(QString::fromLatin1(kNameTable));
        if (!file.open(QIODevice::ReadOnly)) return;
        const QHash<QString, char16_t> codepoints = readCodepoints();
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() != 2 || fields[0].startsWith('#')) continue;
            const std::string_view name = text.emplace_back(fields[0].toStdString());
            names.push_back(name);
            const std::string source = fields[1].toStdString();
            if (source.starts_with(kAdwaitaPrefix)) {
                const auto& icon = text.emplace_back(source.substr(kAdwaitaPrefix.size()));
                resolved.emplace_back(name, SymbolSource{0, icon.c_str()});
            } else if (const auto found = codepoints.find(QString::fromStdString(source));
                       found != codepoints.end()) {
                resolved.emplace_back(name, SymbolSource{found.value(), nullptr});
            }
        }
        std::stable_sort(resolved.begin(), resolved.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
};

const Table& table() {
    static const Table loaded;
    return loaded;
}

}  // namespace

std::optional<SymbolSource> lookupSymbol(std::string_view name) {
    const auto& rows = table().resolved;
    const auto found =
        std::lower_bound(rows.begin(), rows.end(), name,
                         [](const auto& row, std::string_view n) { return row.first < n; });
    if (found == rows.end() || found->first != name) return std::nullopt;
    return found->second;
}

const std::vector<std::string_view>& symbolNames() {
    return table().names;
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

}  // namespace zuv::kit
