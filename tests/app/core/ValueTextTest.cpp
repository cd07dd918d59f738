// A plain value's debug text, written directly, is the text of its JSON form,
// whatever it holds.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/core/ValueText.h"

namespace zuv::testing {
namespace {

TEST(ValueText, PlainValuesPrintAsTheirJson) {
    const PlainValue kValues[] = {
        nullptr,
        std::int64_t(-42),
        std::numeric_limits<std::int64_t>::min(),
        0.5,
        std::nan(""),
        -std::numeric_limits<double>::infinity(),
        true,
        "quote \" and \\ and\nline",
        PlainList{},
        PlainList{std::int64_t(1), "two", PlainList{false}},
        PlainMap{},
        PlainMap{{"b", std::int64_t(2)}, {"a", PlainMap{{"", nullptr}, {"z", 1.0}}}},
    };
    for (const PlainValue& value : kValues) {
        EXPECT_EQ(debugText(value), debugText(toJson(value)));
    }
    const std::map<std::string, AnyCodable> props{{"content", {"Row 1"}}, {"size", {1.5}}};
    EXPECT_EQ(debugText(props), debugText(toJson(PlainValue(unwrap(props)))));
    EXPECT_EQ(debugText(std::map<std::string, AnyCodable>{}), "[:]");
}

}  // namespace
}  // namespace zuv::testing
