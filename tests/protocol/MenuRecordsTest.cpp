#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "protocol/MenuIconConfig.h"
#include "protocol/MenuItemConfig.h"
#include "protocol/Patch.h"
#include "protocol/SettingsTabPayload.h"
#include "support/MsgpackBuilder.h"

namespace zuv::message {
namespace {

using testing::Mp;
using testing::readAs;
using testing::writeAs;

constexpr std::string_view kIconError =
    "type mismatch for MenuIconConfig: Expected String, MenuIconFullConfig, or ViewWrapper";

template <class T>
std::optional<T> tryRead(const Mp& value) {
    try {
        return readAs<T>(value);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

template <class T>
std::string refusal(const Mp& value) {
    try {
        readAs<T>(value);
    } catch (const wire::ReadError& error) {
        return error.what();
    }
    return "";
}

Mp textNode(const char* id) {
    return Mp::map({{"id", id}, {"type", "Text"}});
}

ViewNode textViewNode(const char* id) {
    ViewNode node;
    node.id = id;
    node.type = view::ViewType::text;
    return node;
}

MenuIconConfig::MenuIconFullConfig config(std::string name) {
    MenuIconConfig::MenuIconFullConfig c;
    c.name = std::move(name);
    return c;
}

TEST(MenuRecordsTest, IconTriesItsThreeFormsInOrder) {
    auto bold = config("star");
    bold.weight = "bold";
    const struct {
        const char* what;
        Mp input;
        std::optional<MenuIconConfig> expected;  // nothing: the one icon error
    } cases[] = {
        {"a symbol name", Mp("star"), MenuIconConfig{std::string("star")}},
        {"a full configuration", Mp::map({{"name", "star"}, {"weight", "bold"}}),
         MenuIconConfig{bold}},
        {"a view", Mp::map({{"view", textNode("v")}}), MenuIconConfig{textViewNode("v")}},
        {"a view wins over a name", Mp::map({{"view", textNode("v")}, {"name", "star"}}),
         MenuIconConfig{textViewNode("v")}},
        {"a broken view falls back to the configuration",
         Mp::map({{"view", Mp::map({{"id", "v"}})}, {"name", "star"}}),
         MenuIconConfig{config("star")}},
        {"an empty map", Mp::map({}), std::nullopt},
        {"a number", Mp(5), std::nullopt},
        {"a list", Mp::list({"star"}), std::nullopt},
        {"a weight that is not text", Mp::map({{"name", "star"}, {"weight", 700}}), std::nullopt},
        {"a broken view alone", Mp::map({{"view", Mp::map({{"type", "Nope"}})}}), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = tryRead<MenuIconConfig>(c.input);
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
            EXPECT_EQ(readAs<MenuIconConfig>(Mp::raw(writeAs(*read))), *read)
                << "writes each form so that it reads back as itself";
        } else {
            EXPECT_EQ(refusal<MenuIconConfig>(c.input), kIconError);
        }
    }
}

TEST(MenuRecordsTest, IconErrorCarriesTheKeyPath) {
    EXPECT_EQ(refusal<MenuItemConfig>(Mp::map({{"id", "a"}, {"icon", 5}})),
              std::string(kIconError) + " at icon");
    EXPECT_FALSE(tryRead<MenuItemConfig>(Mp::map({{"id", "a"}, {"icon", nullptr}}))->icon)
        << "nil leaves the icon absent";
}

TEST(MenuRecordsTest, MenuItemsNestAndKeepAbsentFieldsAbsent) {
    const auto nested = tryRead<MenuItemConfig>(Mp::map(
        {{"id", "a"},
         {"children",
          Mp::list({Mp::map({{"id", "b"}, {"children", Mp::list({Mp::map({{"id", "c"}})})}})})}}));
    ASSERT_TRUE(nested);
    EXPECT_EQ(nested->children->at(0).children->at(0).id, "c");

    MenuItemConfig divider;
    divider.id = "x";
    divider.divider = true;
    EXPECT_EQ(tryRead<MenuItemConfig>(Mp::map({{"id", "x"}, {"divider", true}})), divider);

    const auto textChildren = tryRead<MenuItemConfig>(Mp::map({{"id", "x"}, {"children", "no"}}));
    EXPECT_EQ(textChildren->children, std::vector<MenuItemConfig>{});

    const auto full = tryRead<MenuItemConfig>(Mp::map({{"id", "x"},
                                                       {"title", "Quit"},
                                                       {"icon", "power"},
                                                       {"content", textNode("v")},
                                                       {"height", 40.0},
                                                       {"shortcut", "cmd+q"},
                                                       {"state", "on"},
                                                       {"badge", "3"},
                                                       {"enabled", false}}));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->content, textViewNode("v"));
    EXPECT_EQ(full->height, 40.0);
    EXPECT_EQ(full->enabled, false);

    for (const Mp& bad :
         {Mp::map({{"title", "x"}}), Mp::map({{"id", 1}}), Mp::map({{"id", "x"}, {"height", 40}}),
          Mp::map({{"id", "x"}, {"content", Mp::map({{"id", "v"}})}}),
          Mp::map({{"id", "x"}, {"children", Mp::list({Mp::map({})})}})}) {
        EXPECT_FALSE(tryRead<MenuItemConfig>(bad));
    }
}

TEST(MenuRecordsTest, SettingsTabsTakeOnlyASymbolName) {
    const auto tab = tryRead<SettingsTabPayload>(Mp::map({{"title", "General"}, {"icon", "gear"}}));
    EXPECT_EQ(tab, (SettingsTabPayload{"General", "gear", std::nullopt}));
    EXPECT_EQ(
        tryRead<SettingsTabPayload>(Mp::map({{"title", "G"}, {"content", textNode("v")}}))->content,
        textViewNode("v"));
    EXPECT_FALSE(tryRead<SettingsTabPayload>(Mp::map({{"title", "G"}, {"icon", Mp::map({})}})));
    EXPECT_FALSE(tryRead<SettingsTabPayload>(Mp::map({{"icon", "gear"}})));
}

TEST(MenuRecordsTest, PatchCarriesAnyOperationAndItsFields) {
    const auto bare = tryRead<Patch>(Mp::map({{"op", "glow"}, {"id", "a"}, {"nodeId", "x"}}));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->op, "glow");
    EXPECT_FALSE(bare->node);
    EXPECT_FALSE(bare->props);
    EXPECT_FALSE(bare->modifiers);

    const auto both = tryRead<Patch>(Mp::map({{"op", "replace"},
                                              {"id", "a"},
                                              {"node", textNode("a")},
                                              {"props", Mp::map({{"label", "x"}, {"n", 2}})}}));
    ASSERT_TRUE(both);
    EXPECT_EQ(both->node, textViewNode("a"));
    EXPECT_EQ(*both->props->at("n").value.get<std::int64_t>(), 2);

    const auto lenient =
        tryRead<Patch>(Mp::map({{"op", "props"}, {"id", "a"}, {"props", "x"}, {"modifiers", 5}}));
    ASSERT_TRUE(lenient);
    EXPECT_TRUE(lenient->props && lenient->props->empty()) << "present and empty";
    EXPECT_TRUE(lenient->modifiers && lenient->modifiers->empty()) << "present and empty";

    for (const Mp& bad :
         {Mp::map({{"op", "remove"}}), Mp::map({{"op", "remove"}, {"id", 1}}), Mp("remove"),
          Mp::map({{"op", "replace"}, {"id", "a"}, {"node", Mp::map({{"id", "a"}})}}),
          Mp::map(
              {{"op", "modifiers"},
               {"id", "a"},
               {"modifiers", Mp::list({Mp::map({{"type", "glow"}, {"args", Mp::map({})}})})}})}) {
        EXPECT_FALSE(tryRead<Patch>(bad));
    }
}

}  // namespace
}  // namespace zuv::message
