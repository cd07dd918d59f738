// The dynamic value: every try reads the same value from its first byte, the
// first that succeeds wins, and anything no try takes is null.

#include <gtest/gtest.h>

#include "protocol/AnyCodable.h"
#include "protocol/codec/Wire.h"
#include "support/Hex.h"

namespace zuv {
namespace {

using testing::fromHex;

struct Holder {
    std::optional<AnyCodable> value;
    std::optional<std::map<std::string, AnyCodable>> params;
    static constexpr auto wireFields() {
        return std::tuple{wire::field("value", &Holder::value),
                          wire::field("params", &Holder::params)};
    }
};

// {"value": <hex>}
PlainValue readValue(std::string_view valueHex) {
    const auto holder = wire::readBody<Holder>(fromHex("81 a5 76616c7565") + fromHex(valueHex));
    return holder.value ? holder.value->value : PlainValue("<absent>");
}

struct DynamicCase {
    std::string_view what;
    std::string_view hex;
    PlainValue expected;
};

TEST(AnyCodable, ReadsEachKindAsItself) {
    const std::vector<DynamicCase> cases{
        {"integer 5", "05", std::int64_t(5)},
        {"integer from int 8", "d0 85", std::int64_t(-123)},
        {"uint 64 at the signed maximum", "cf 7f ff ff ff ff ff ff ff", INT64_MAX},
        {"float 64 5.0 stays a float", "cb 40 14 00 00 00 00 00 00", 5.0},
        {"true is a boolean", "c3", true},
        {"1 is an integer", "01", std::int64_t(1)},
        {"text", "a3 616263", "abc"},
        {"mixed list", "94 01 a1 61 c3 c0", PlainList{std::int64_t(1), "a", true, PlainValue()}},
        {"map of a list of a float", "81 a1 61 91 cb 3f f8 00 00 00 00 00 00",
         PlainMap{{"a", PlainList{1.5}}}},
        {"empty list", "90", PlainList{}},
        {"empty map", "80", PlainMap{}},
        {"float 32 is null", "ca 3f c0 00 00", PlainValue()},
        {"uint 64 above the signed range is null", "cf ff ff ff ff ff ff ff ff", PlainValue()},
        {"binary is null", "c4 01 61", PlainValue()},
        {"extension is null", "d4 01 00", PlainValue()},
        {"null inside a list keeps its place", "92 c0 ca 3f c0 00 00",
         PlainList{PlainValue(), PlainValue()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what));
        EXPECT_EQ(readValue(c.hex), c.expected);
    }
    EXPECT_NE(PlainValue(std::int64_t(5)), PlainValue(5.0));
    EXPECT_NE(PlainValue(true), PlainValue(std::int64_t(1)));
}

TEST(AnyCodable, NilIsAbsentAsAFieldButNullAsAMapValue) {
    EXPECT_EQ(readValue("c0"), PlainValue("<absent>"));
    // {"params": {"x": nil, "y": 1}}
    const auto holder = wire::readBody<Holder>(fromHex("81 a6 706172616d73 82 a1 78 c0 a1 79 01"));
    ASSERT_TRUE(holder.params);
    ASSERT_EQ(holder.params->count("x"), 1u);
    EXPECT_TRUE(holder.params->at("x").value.isNull());
    EXPECT_EQ(*holder.params->at("y").value.get<std::int64_t>(), 1);
}

TEST(AnyCodable, UnwrappingKeepsEveryKey) {
    const std::map<std::string, AnyCodable> values{{"x", {std::int64_t(1)}}, {"y", {"z"}}};
    EXPECT_EQ(unwrap(values), (PlainMap{{"x", std::int64_t(1)}, {"y", "z"}}));
}

TEST(AnyCodable, ConsumersTestTheKindAndSeeAnotherKindAsAbsent) {
    const PlainValue reason = readValue("a4 74657374");
    ASSERT_NE(reason.get<std::string>(), nullptr);
    EXPECT_EQ(*reason.get<std::string>(), "test");
    EXPECT_EQ(reason.get<std::int64_t>(), nullptr);
    EXPECT_EQ(reason.get<bool>(), nullptr);
}

}  // namespace
}  // namespace zuv
