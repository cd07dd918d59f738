#include <gtest/gtest.h>

#include "protocol/types/LayoutTypes.h"
#include "support/RecordContractTests.h"

namespace zuv::testing {

using namespace zuv::view;  // NOLINT: the records under test

template <>
struct ExpectedKeys<GridItemSpec> {
    static inline const std::vector<std::string> keys = {"size", "value", "maximum", "spacing",
                                                         "alignment"};
};
template <>
struct ExpectedKeys<TableColumnSpec> {
    static inline const std::vector<std::string> keys = {"id", "title", "alignment", "sortable",
                                                         "width"};
};
template <>
struct ExpectedKeys<TableColumnSpec::ColumnWidthSpec> {
    static inline const std::vector<std::string> keys = {"type", "value", "min", "ideal", "max"};
};

using LayoutRecords =
    ::testing::Types<GridItemSpec, TableColumnSpec, TableColumnSpec::ColumnWidthSpec>;
INSTANTIATE_TYPED_TEST_SUITE_P(Layout, RecordContract, LayoutRecords);

namespace {

using Columns = std::vector<TableColumnSpec>;

TEST(LayoutRecordsTest, AColumnNeedsIdAndTitleAndAWidthRuleItsType) {
    const Columns read = readAs<Columns>(Mp::list({Mp::map({{"id", "name"}, {"title", "Name"}})}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].id, "name");
    EXPECT_EQ(read[0].title, "Name");
    EXPECT_FALSE(read[0].alignment || read[0].sortable || read[0].width);

    EXPECT_THROW(readAs<Columns>(Mp::list({Mp::map({{"id", "name"}})})), wire::ReadError);
    EXPECT_THROW(readAs<Columns>(Mp::list({Mp::map({{"id", "name"}, {"title", nullptr}})})),
                 wire::ReadError);

    const auto withWidth = [](Mp width) {
        return Mp::map({{"id", "a"}, {"title", "A"}, {"width", width}});
    };
    const auto ruleOnly = readAs<TableColumnSpec>(withWidth(Mp::map({{"type", "fixed"}})));
    ASSERT_TRUE(ruleOnly.width);
    EXPECT_EQ(ruleOnly.width->type, "fixed");
    EXPECT_FALSE(ruleOnly.width->value || ruleOnly.width->min || ruleOnly.width->ideal ||
                 ruleOnly.width->max);
    EXPECT_THROW(readAs<TableColumnSpec>(withWidth(Mp::map({{"value", 80.0}}))), wire::ReadError);
}

TEST(LayoutRecordsTest, OneBadColumnFailsTheWholeList) {
    const Mp good = Mp::map({{"id", "a"}, {"title", "A"}, {"sortable", true}});
    const Mp bad = Mp::map({{"id", "b"}, {"title", "B"}, {"sortable", "yes"}});
    EXPECT_EQ(readAs<Columns>(Mp::list({good, good})).size(), 2u);
    try {
        readAs<Columns>(Mp::list({good, bad}));
        FAIL() << "read a list with a bad column";
    } catch (const wire::ReadError& error) {
        EXPECT_EQ(error.path(), "[1].sortable");
    }
}

TEST(LayoutRecordsTest, AnEmptyGridItemIsValidAndColumnsDifferingOnlyInAlignmentDiffer) {
    EXPECT_EQ(readAs<GridItemSpec>(Mp::map({})), GridItemSpec{});
    TableColumnSpec left{"a", "A", "left", std::nullopt, std::nullopt};
    TableColumnSpec right = left;
    right.alignment = "right";
    EXPECT_NE(left, right);
}

TEST(LayoutRecordsTest, WidthNumbersAreStrictInFramesAndLenientInJson) {
    for (const char* key : {"value", "min", "ideal", "max"}) {
        const Mp rule = Mp::map({{"type", "range"}, {key, 80}});
        EXPECT_THROW(readAs<TableColumnSpec::ColumnWidthSpec>(rule), wire::ReadError) << key;
        EXPECT_NO_THROW(readAs<TableColumnSpec::ColumnWidthSpec>(rule, wire::Rules::Json)) << key;
    }
}

}  // namespace
}  // namespace zuv::testing
