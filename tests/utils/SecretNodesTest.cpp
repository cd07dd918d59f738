#include "utils/SecretNodes.h"

#include <gtest/gtest.h>

namespace zuv {
namespace {

TEST(SecretNodesTest, OnlyEventsOfMarkedNodesLoseTheirValue) {
    SecretNodes::mark("pin");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"pin", "change:1234", "change:<redacted>"},
        {"pin", "submit:a:b", "submit:<redacted>"},
        {"pin", "focus", "focus:<redacted>"},
        {"name", "change:Ada", "change:Ada"},
    };
    for (const auto& [node, event, shown] : cases) {
        EXPECT_EQ(SecretNodes::loggableEvent(node, event), shown) << node << " " << event;
    }
    SecretNodes::unmark("pin");
    EXPECT_EQ(SecretNodes::loggableEvent("pin", "change:1234"), "change:1234");
}

TEST(SecretNodesTest, ClipboardTextsShowOnlyTheirLength) {
    const std::tuple<const char*, const char*> cases[] = {
        {"clipboard:hunter2", "clipboard:<7 characters>"},
        {"clipboard:h\xc3\xa9: a\nb", "clipboard:<7 characters>"},
        {"clipboard:", "clipboard:<0 characters>"},
        {"clipboardish", "clipboardish"},
    };
    for (const auto& [event, shown] : cases) {
        EXPECT_EQ(SecretNodes::loggableEvent("r1", event), shown) << event;
    }
}

TEST(SecretNodesTest, ANodeStaysSecretUntilEveryMarkIsGone) {
    SecretNodes::mark("twice");
    SecretNodes::mark("twice");
    SecretNodes::unmark("twice");
    EXPECT_TRUE(SecretNodes::contains("twice"));
    SecretNodes::unmark("twice");
    EXPECT_FALSE(SecretNodes::contains("twice"));
    SecretNodes::unmark("never-marked");  // harmless
}

}  // namespace
}  // namespace zuv
