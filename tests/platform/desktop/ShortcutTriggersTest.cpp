// Combination texts as the desktop's shortcut triggers, and the texts no
// key press of ours can make, which get no trigger.

#include "platform/desktop/ShortcutTriggers.h"

#include <gtest/gtest.h>

namespace zuv::platform {
namespace {

TEST(ShortcutTriggers, ModifiersAndTheKeysKeysymName) {
    const struct {
        std::string combination;
        std::optional<std::string> trigger;
    } cases[] = {
        {"cmd+shift+k", "SHIFT+LOGO+k"},
        {"opt+1", "ALT+1"},
        {"cmd+shift+opt+ctrl+a", "CTRL+ALT+SHIFT+LOGO+a"},
        {"k", "k"},
        {"ctrl++", "CTRL+plus"},
        {"shift+\xc3\xa9", "SHIFT+eacute"},
        {"cmd+\r", "LOGO+Return"},
        {"opt+ ", "ALT+space"},
        // Never made by a press: modifiers out of order, an upper-case key.
        {"shift+cmd+k", std::nullopt},
        {"cmd+K", std::nullopt},
        // No single character to name.
        {"cmd+", std::nullopt},
        {"", std::nullopt},
        {"ctrl+f1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortcutTriggerOf(c.combination), c.trigger) << c.combination;
    }
}

}  // namespace
}  // namespace zuv::platform
