#include "platform/desktop/ShortcutTriggers.h"

#include <xkbcommon/xkbcommon.h>
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <QList>
#include <QString>

namespace zuv::platform {
namespace {

struct Modifier {
    std::string_view word;     // ours, in the order combinations write them
    std::string_view trigger;  // the desktop's
};

constexpr std::array<Modifier, 4> kModifiers{{
    {"cmd", "LOGO"},
    {"shift", "SHIFT"},
    {"opt", "ALT"},
    {"ctrl", "CTRL"},
}};

// The order the desktop's trigger texts list modifiers in.
constexpr std::array<std::string_view, 4> kTriggerOrder{"CTRL", "ALT", "SHIFT", "LOGO"};

std::optional<std::string> keysymNameOf(std::string_view key) {
    const QString text = QString::fromUtf8(key.data(), qsizetype(key.size()));
    const QList<uint> points = text.toUcs4();
    if (points.size() != 1 || text.toLower() != text) return std::nullopt;
    const xkb_keysym_t symbol = xkb_utf32_to_keysym(points.front());
    if (symbol == XKB_KEY_NoSymbol) return std::nullopt;
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(symbol, name.data(), name.size()) <= 0) return std::nullopt;
    return std::string(name.data());
}

}  // namespace

std::optional<std::string> shortcutTriggerOf(const std::string& combination) {
    std::string_view rest = combination;
    std::vector<std::string_view> held;
    for (const Modifier& modifier : kModifiers) {
        const std::string prefix = std::string(modifier.word) + '+';
        if (rest.size() > prefix.size() && rest.starts_with(prefix)) {
            held.push_back(modifier.trigger);
            rest.remove_prefix(prefix.size());
        }
    }
    const auto key = keysymNameOf(rest);
    if (!key) return std::nullopt;
    std::string trigger;
    for (const std::string_view modifier : kTriggerOrder) {
        if (std::find(held.begin(), held.end(), modifier) == held.end()) continue;
        trigger += modifier;
        trigger += '+';
    }
    return trigger + *key;
}

}  // namespace zuv::platform
