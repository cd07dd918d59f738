#include <gtest/gtest.h>

#include "protocol/types/ChartTypes.h"
#include "support/RecordContractTests.h"

namespace zuv::testing {

using namespace zuv::view;  // NOLINT: the records under test

template <>
struct ExpectedKeys<ChartData> {
    static inline const std::vector<std::string> keys = {"columnsJson", "rowCount"};
};
template <>
struct ExpectedKeys<ChartAxisConfig> {
    static inline const std::vector<std::string> keys = {
        "position", "label", "gridLines", "hidden", "format", "labelColor", "gridColor"};
};
template <>
struct ExpectedKeys<ChartLegendConfig> {
    static inline const std::vector<std::string> keys = {"position", "hidden", "title"};
};
template <>
struct ExpectedKeys<PlottableField> {
    static inline const std::vector<std::string> keys = {"field",
                                                         "type",
                                                         "label",
                                                         "color",
                                                         "gradientType",
                                                         "colors",
                                                         "startPoint",
                                                         "endPoint",
                                                         "center",
                                                         "startRadius",
                                                         "endRadius",
                                                         "startAngle",
                                                         "endAngle",
                                                         "startRadiusFraction",
                                                         "endRadiusFraction"};
};

using ChartRecords =
    ::testing::Types<ChartData, ChartAxisConfig, ChartLegendConfig, PlottableField>;
INSTANTIATE_TYPED_TEST_SUITE_P(Chart, RecordContract, ChartRecords);

namespace {

template <class T>
std::optional<T> tryRead(const Mp& value, wire::Rules rules = wire::Rules::Frame) {
    try {
        return readAs<T>(value, rules);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

TEST(ChartRecordsTest, ChartDataKeepsItsTextAndNeedsAnIntegerRowCount) {
    const std::string columns = R"({"month": ["Jan", "Feb"], "sales": [3, 4.5]})";
    EXPECT_EQ(tryRead<ChartData>(Mp::map({{"columnsJson", columns}, {"rowCount", 2}})),
              (ChartData{columns, 2}));
    EXPECT_EQ(tryRead<ChartData>(Mp::map({{"columnsJson", "not json"}, {"rowCount", 0}})),
              (ChartData{"not json", 0}));
    EXPECT_FALSE(tryRead<ChartData>(Mp::map({{"columnsJson", columns}})));
    EXPECT_FALSE(tryRead<ChartData>(Mp::map({{"columnsJson", columns}, {"rowCount", nullptr}})));
    EXPECT_FALSE(tryRead<ChartData>(Mp::map({{"columnsJson", columns}, {"rowCount", 2.0}})));
    EXPECT_EQ(tryRead<ChartData>(Mp::map({{"columnsJson", columns}, {"rowCount", 2.0}}),
                                 wire::Rules::Json),
              (ChartData{columns, 2}));
    // Same object, other spacing: a different text.
    EXPECT_NE((ChartData{R"({"a":[1]})", 1}), (ChartData{R"({"a": [1]})", 1}));
}

TEST(ChartRecordsTest, NumbersAreStrictUnlikeTheCanvas) {
    struct Case {
        const char* what;
        Mp input;
        bool readsInFrames;
    };
    const Case cases[] = {
        {"startRadius integer", Mp::map({{"startRadius", 10}}), false},
        {"startRadius float", Mp::map({{"startRadius", 10.0}}), true},
        {"startPoint integers", Mp::map({{"startPoint", Mp::list({0, 1})}}), false},
        {"startPoint floats", Mp::map({{"startPoint", Mp::list({0.0, 1.0})}}), true},
        {"startPoint mixed", Mp::map({{"startPoint", Mp::list({0.0, 1})}}), false},
        {"colors with a number", Mp::map({{"colors", Mp::list({"red", 2})}}), false},
        {"only a field", Mp::map({{"field", "sales"}}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tryRead<PlottableField>(c.input).has_value(), c.readsInFrames) << c.what;
    }
    const auto json =
        tryRead<PlottableField>(Mp::map({{"startPoint", Mp::list({0, 1})}}), wire::Rules::Json);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->startPoint, (std::vector<double>{0.0, 1.0}));
}

TEST(ChartRecordsTest, ConfigsKeepNamesAsSentAndRefuseIntegerFlags) {
    const auto legend = tryRead<ChartLegendConfig>(Mp::map({{"position", "Top"}}));
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->position, "Top");
    EXPECT_FALSE(tryRead<ChartAxisConfig>(Mp::map({{"hidden", 1}})));
    EXPECT_EQ(tryRead<ChartAxisConfig>(Mp::map({})), ChartAxisConfig{});

    ChartAxisConfig hiddenOnly;
    hiddenOnly.hidden = true;
    EXPECT_EQ(writeAs(hiddenOnly), Mp::map({{"hidden", true}}).bytes());
}

}  // namespace
}  // namespace zuv::testing
