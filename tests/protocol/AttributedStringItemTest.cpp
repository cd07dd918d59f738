#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "protocol/view_props/AttributedStringItem.h"
#include "support/MsgpackBuilder.h"

namespace zuv::view {
namespace {

using testing::Mp;
using testing::readAs;
using Styles = AttributedStringItem::AttributedStringStyles;

std::optional<std::vector<AttributedStringItem>> runsFrom(const Mp& runs) {
    try {
        const Props props = readAs<Props>(Mp::map({{"attributedStrings", runs}}));
        if (const auto* read = props.attributedStrings()) return *read;
    } catch (const wire::ReadError&) {
    }
    return std::nullopt;
}

TEST(AttributedStringItemTest, ReadsRunsWithTheirStyles) {
    Styles styled;
    styled.font = Styles::FontConfig{"body", 14.0, std::nullopt, std::nullopt};
    styled.bold = true;
    styled.underlineColor = "red";
    styled.kerning = 1.0;
    const struct {
        const char* what;
        Mp runs;
        std::optional<std::vector<AttributedStringItem>> expected;  // nothing: the read fails
    } cases[] = {
        {"empty list", Mp::list({}), std::vector<AttributedStringItem>{}},
        {"not a list", Mp("x"), std::vector<AttributedStringItem>{}},
        {"content only", Mp::list({Mp::map({{"content", "a"}})}),
         std::vector<AttributedStringItem>{{"a", std::nullopt}}},
        {"empty styles", Mp::list({Mp::map({{"content", ""}, {"styles", Mp::map({})}})}),
         std::vector<AttributedStringItem>{{"", Styles{}}}},
        {"styles not a map", Mp::list({Mp::map({{"content", "a"}, {"styles", 5}})}),
         std::vector<AttributedStringItem>{{"a", Styles{}}}},
        {"styled run",
         Mp::list({Mp::map(
             {{"content", "a"},
              {"styles", Mp::map({{"font", Mp::map({{"fontName", "body"}, {"fontSize", 14.0}})},
                                  {"bold", true},
                                  {"underlineColor", "red"},
                                  {"kerning", 1.0},
                                  {"shadow", 1}})}})}),
         std::vector<AttributedStringItem>{{"a", styled}}},
        {"run without content", Mp::list({Mp::map({{"styles", Mp::map({})}})}), std::nullopt},
        {"run not a map", Mp::list({"a"}), std::nullopt},
        {"kerning an integer",
         Mp::list({Mp::map({{"content", "a"}, {"styles", Mp::map({{"kerning", 1}})}})}),
         std::nullopt},
        {"flag an integer",
         Mp::list({Mp::map({{"content", "a"}, {"styles", Mp::map({{"italic", 0}})}})}),
         std::nullopt},
        {"font name a number",
         Mp::list({Mp::map(
             {{"content", "a"}, {"styles", Mp::map({{"font", Mp::map({{"fontName", 3}})}})}})}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = runsFrom(c.runs);
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
        }
    }
}

TEST(AttributedStringItemTest, PropsPatchAcceptsIntegersForNumbersOnly) {
    const PlainMap run{{"content", "a"}, {"styles", PlainMap{{"kerning", std::int64_t(1)}}}};
    const Props props = propsFromPlainMap({{"attributedStrings", PlainList{run}}});
    EXPECT_EQ(props.attributedStrings()->front().styles->kerning, 1.0);
    EXPECT_THROW(propsFromPlainMap({{"attributedStrings", "a"}}), wire::ReadError);
    EXPECT_THROW(propsFromPlainMap(
                     {{"attributedStrings", PlainList{PlainMap{{"content", "a"}, {"styles", 5}}}}}),
                 wire::ReadError);
}

TEST(AttributedStringItemTest, EqualityTellsFalseFromAbsentAndNaNFromItself) {
    Styles italic;
    italic.italic = false;
    EXPECT_NE((AttributedStringItem{"a", italic}), (AttributedStringItem{"a", Styles{}}));
    EXPECT_EQ((AttributedStringItem{"a", std::nullopt}), (AttributedStringItem{"a", std::nullopt}));
    Styles nan;
    nan.tracking = std::nan("");
    EXPECT_NE((AttributedStringItem{"a", nan}), (AttributedStringItem{"a", nan}));
}

}  // namespace
}  // namespace zuv::view
