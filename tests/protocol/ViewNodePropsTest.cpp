#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewNode.h"
#include "protocol/codec/FrameScanner.h"
#include "support/MsgpackBuilder.h"

namespace zuv::view {
namespace {

using testing::Mp;
using testing::readAs;
using wire::Rules;

std::optional<Props> tryRead(const Mp& value, Rules rules = Rules::Frame) {
    try {
        return readAs<Props>(value, rules);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

std::optional<Props> tryPlain(const PlainMap& values) {
    try {
        return propsFromPlainMap(values);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

using K = Props::Key;

template <Props::Key key>
Props propsWith(Props::StoredOf<key> value) {
    Props props;
    props.set<key>(std::move(value));
    return props;
}

TEST(ViewNodePropsTest, TableHoldsTheFieldsInTheirPositions) {
    EXPECT_EQ(wire::fieldCount<Props>, 132u);
    const struct {
        std::size_t position;
        std::string_view key;
    } fields[] = {{0, "label"},        {3, "attributedStrings"},
                  {4, "textStyles"},   {31, "cornerRadii"},
                  {38, "stops"},       {60, "chartData"},
                  {75, "symbolField"}, {88, "zoom"},
                  {89, "markers"},     {90, "annotations"},
                  {94, "mapSettings"}, {95, "gaugeStyle"},
                  {101, "lineLimit"},  {111, "numColumns"},
                  {125, "commands"},   {131, "allowsMagnification"}};
    for (const auto& f : fields) EXPECT_EQ(props_layout::positionOf(f.key), f.position) << f.key;
    EXPECT_EQ(props_layout::positionOf("Label"), SIZE_MAX) << "keys are matched exactly";
}

struct Case {
    const char* what;
    Mp input;
    std::optional<Props> expected;  // nothing: the read fails
};

TEST(ViewNodePropsTest, ReadsEachKindOfFieldUnderFrameRules) {
    TextStyles bold;
    bold.bold = true;
    const Case cases[] = {
        {"empty map", Mp::map({}), Props{}},
        {"not a map", Mp("x"), Props{}},
        {"nil value is absent", Mp::map({{"label", nullptr}}), Props{}},
        {"text", Mp::map({{"label", "Go"}}), propsWith<K::label>(std::string("Go"))},
        {"empty text is present", Mp::map({{"label", ""}}), propsWith<K::label>(std::string())},
        {"text as binary", Mp::map({{"label", Mp::binary({0x41})}}), std::nullopt},
        {"key differing in case", Mp::map({{"Label", 5}}), Props{}},
        {"later duplicate wins", Mp::map({{"label", "a"}, {"label", "b"}}),
         propsWith<K::label>(std::string("b"))},
        {"float 64", Mp::map({{"value", 3.0}}), propsWith<K::value>(3.0)},
        {"integer for a float", Mp::map({{"value", 3}}), std::nullopt},
        {"float 32 for a float", Mp::map({{"value", Mp::float32(3.0f)}}), std::nullopt},
        {"integer", Mp::map({{"lineLimit", 5}}), propsWith<K::lineLimit>(std::int64_t(5))},
        {"integer at its minimum",
         Mp::map({{"numColumns", std::numeric_limits<std::int64_t>::min()}}),
         propsWith<K::numColumns>(std::numeric_limits<std::int64_t>::min())},
        {"uint 64 past the signed range", Mp::map({{"lineLimit", Mp::uint64(1ull << 63)}}),
         std::nullopt},
        {"float for an integer", Mp::map({{"lineLimit", 5.0}}), std::nullopt},
        {"boolean", Mp::map({{"isOn", true}}), propsWith<K::isOn>(true)},
        {"integer for a boolean", Mp::map({{"isOn", 1}}), std::nullopt},
        {"text list", Mp::map({{"colors", Mp::list({"red", "blue"})}}),
         propsWith<K::colors>(std::vector<std::string>{"red", "blue"})},
        {"text for a list", Mp::map({{"colors", "red"}}),
         propsWith<K::colors>(std::vector<std::string>{})},
        {"number list", Mp::map({{"center", Mp::list({0.5, 0.25})}}),
         propsWith<K::center>(std::vector<double>{0.5, 0.25})},
        {"nil inside a number list", Mp::map({{"center", Mp::list({0.5, nullptr})}}), std::nullopt},
        {"nested record", Mp::map({{"textStyles", Mp::map({{"bold", true}})}}),
         propsWith<K::textStyles>(bold)},
        {"nested record not a map", Mp::map({{"textStyles", 5}}),
         propsWith<K::textStyles>(TextStyles{})},
        {"nested record with a bad field", Mp::map({{"textStyles", Mp::map({{"bold", 1}})}}),
         std::nullopt},
        {"record list",
         Mp::map({{"options", Mp::list({Mp::map({{"value", "a"}, {"label", "A"}})})}}),
         propsWith<K::options>(std::vector<PickerOption>{{"a", "A"}})},
        {"record list element missing a key",
         Mp::map({{"options", Mp::list({Mp::map({{"value", "a"}})})}}), std::nullopt},
        {"gradient stops as pairs", Mp::map({{"stops", Mp::list({Mp::list({0, "red"})})}}),
         propsWith<K::stops>(std::vector<GradientStop>{{0.0, "red"}})},
        {"last field", Mp::map({{"allowsMagnification", true}}),
         propsWith<K::allowsMagnification>(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = tryRead(c.input);
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
        }
    }
}

TEST(ViewNodePropsTest, FieldsAnywhereInTheTableReadInTableOrder) {
    Props expected;
    expected.set<K::label>("a");
    expected.set<K::opacity>(0.5);
    expected.set<K::html>("<p>");
    expected.set<K::allowsMagnification>(false);
    EXPECT_EQ(
        readAs<Props>(Mp::map(
            {{"allowsMagnification", false}, {"html", "<p>"}, {"opacity", 0.5}, {"label", "a"}})),
        expected);
    try {
        readAs<Props>(Mp::map({{"allowsMagnification", 1}, {"html", 2}, {"opacity", 3}}));
        FAIL() << "the record must be refused";
    } catch (const wire::ReadError& error) {
        EXPECT_STREQ(error.what(), "Invalid format: 3 at opacity");
    }
}

TEST(ViewNodePropsTest, SetFieldsReadBackInAnyOrderAndCopiesStandAlone) {
    // Fields from each word of the presence mask, set out of order.
    Props props;
    props.set<K::allowsMagnification>(true);
    props.set<K::label>("a label long enough to leave the short-string buffer");
    props.set<K::url>("u");
    props.set<K::latitude>(1.5);
    props.set<K::textStyles>(TextStyles{});
    props.set<K::lineLimit>(std::int64_t(3));
    EXPECT_EQ(props.presentCount(), 6u);

    Props copy = props;
    props.set<K::label>("b");  // replaced in place
    props.reset<K::url>();
    props.reset<K::onClick>();  // absent already
    ASSERT_TRUE(props.label() && copy.label());
    EXPECT_EQ(*props.label(), "b");
    EXPECT_EQ(*copy.label(), "a label long enough to leave the short-string buffer");
    EXPECT_EQ(props.url(), nullptr);
    ASSERT_TRUE(copy.url());
    EXPECT_EQ(*copy.url(), "u");
    EXPECT_EQ(*props.latitude(), 1.5);
    EXPECT_EQ(*props.lineLimit(), 3);
    EXPECT_EQ(*props.allowsMagnification(), true);
    EXPECT_EQ(props.textStyles()->bold, std::nullopt);
    EXPECT_EQ(props.onClick(), nullptr);
    EXPECT_EQ(props.presentCount(), 5u);

    props.set<K::textStyles>(Shared<TextStyles>{});  // an empty holder is absent
    EXPECT_EQ(props.textStyles(), nullptr);
    Props moved = std::move(copy);
    EXPECT_EQ(moved.presentCount(), 6u);
    EXPECT_EQ(readAs<Props>(Mp::raw(testing::writeAs(moved))), moved);
}

TEST(ViewNodePropsTest, EqualityTellsAbsentFromEmptyAndNaNFromItself) {
    EXPECT_NE(propsWith<K::label>(std::string()), Props{});
    EXPECT_NE(propsWith<K::isOn>(false), Props{});
    EXPECT_NE(propsWith<K::colors>(std::vector<std::string>{}), Props{});
    const Props nan = propsWith<K::value>(std::nan(""));
    EXPECT_NE(nan, nan);
    EXPECT_EQ(propsWith<K::value>(0.0), propsWith<K::value>(-0.0));
    EXPECT_EQ(propsWith<K::label>(std::string("\xc3\xa9")),
              propsWith<K::label>(std::string("e\xcc\x81")));
}

TEST(ViewNodePropsTest, PlainValuesReadUnderJsonRules) {
    const struct {
        const char* what;
        PlainMap values;
        std::optional<Props> expected;
    } cases[] = {
        {"only a label", {{"label", "x"}}, propsWith<K::label>(std::string("x"))},
        {"integer for a float", {{"value", std::int64_t(3)}}, propsWith<K::value>(3.0)},
        {"null is absent", {{"label", nullptr}}, Props{}},
        {"text for a boolean", {{"isOn", "yes"}}, std::nullopt},
        {"text for a list", {{"colors", "red"}}, std::nullopt},
        {"text for a record", {{"textStyles", "bold"}}, std::nullopt},
        {"NaN anywhere", {{"extra", std::nan("")}}, std::nullopt},
        {"infinity", {{"value", std::numeric_limits<double>::infinity()}}, std::nullopt},
        {"record list",
         {{"options", PlainList{PlainMap{{"value", "a"}, {"label", "A"}}}}},
         propsWith<K::options>(std::vector<PickerOption>{{"a", "A"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = tryPlain(c.values);
        ASSERT_EQ(read.has_value(), c.expected.has_value());
        if (read) {
            EXPECT_EQ(*read, *c.expected);
        }
    }
}

TEST(ViewNodePropsTest, NonFiniteNumbersNeverReachAnIntegerField) {
    for (const double number : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_FALSE(tryRead(Mp::map({{"lineLimit", number}}), Rules::Json)) << number;
    }
}

TEST(ViewNodePropsTest, PlainValuesNestedPastTheFrameCapAreRefused) {
    // The record's map holds "extra", which holds `wraps` maps around an
    // empty one: wraps + 2 levels in all.
    const auto nested = [](std::size_t wraps) {
        PlainValue deep = PlainMap{};
        for (std::size_t level = 0; level < wraps; ++level) {
            PlainMap outer;
            outer.emplace("k", std::move(deep));
            deep = std::move(outer);
        }
        PlainMap values;
        values.emplace("extra", std::move(deep));
        return values;
    };
    EXPECT_TRUE(tryPlain(nested(wire::kMaxNestingDepth - 2))) << "at the cap";
    try {
        propsFromPlainMap(nested(wire::kMaxNestingDepth - 1));
        FAIL() << "a map nested one level past the cap was read";
    } catch (const wire::ReadError& error) {
        EXPECT_NE(std::string(error.what()).find("nesting deeper than"), std::string::npos);
    }
}

}  // namespace
}  // namespace zuv::view
