// The chart model as tables: reading the column table, resolving marks row by
// row, foreground choices, stacking, scales, curves and names.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ui/UiTestSupport.h"
#include "ui/rendering/natives/chart/ChartCurves.h"
#include "ui/rendering/natives/chart/ChartLayout.h"
#include "ui/rendering/natives/chart/ChartModel.h"
#include "ui/rendering/natives/chart/ChartTable.h"

namespace zuv::ui {
namespace {

using chart::ColumnTable;
using chart::Foreground;
using chart::MarkKind;

struct CellCase {
    const char* json;  // the one value of column "c"
    std::optional<std::string> text;
    std::optional<double> number;
};

class ChartCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(ChartCell, ReadsAsTextAndNumber) {
    const CellCase& c = GetParam();
    const auto table = ColumnTable::parse(std::string(R"({"c":[)") + c.json + "]}");
    EXPECT_EQ(table.text("c", 0), c.text) << c.json;
    EXPECT_EQ(table.number("c", 0), c.number) << c.json;
    EXPECT_EQ(table.text("c", 1), std::nullopt);
    EXPECT_EQ(table.text("d", 0), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartCell,
    ::testing::Values(CellCase{R"("Jan")", "Jan", std::nullopt}, CellCase{"3", "3", 3.0},
                      CellCase{"2.5", "2.5", 2.5}, CellCase{"3.0", "3.0", 3.0},
                      CellCase{R"("4.25")", "4.25", 4.25}, CellCase{R"("1e3")", "1e3", 1000.0},
                      CellCase{R"(" 4")", " 4", std::nullopt},
                      CellCase{R"("4 ")", "4 ", std::nullopt}, CellCase{R"("")", "", std::nullopt},
                      CellCase{"true", "true", std::nullopt},
                      CellCase{"null", "null", std::nullopt},
                      CellCase{"[1]", "[1]", std::nullopt}));

TEST(ChartColumns, OneBadMemberEmptiesTheTable) {
    for (const char* json : {R"([[1,2]])", R"({"a":[1],"b":2})", "not json", R"("text")"}) {
        const auto table = ColumnTable::parse(json);
        EXPECT_TRUE(table.names().empty()) << json;
        EXPECT_EQ(table.rowsToRead(5), 0u) << json;
    }
    EXPECT_EQ(ColumnTable::parse(R"({"b":[1],"a":[]})").names(),
              (std::vector<std::string>{"a", "b"}));
}

TEST(ChartColumns, RowsStopAtTheLongestColumn) {
    const auto table = ColumnTable::parse(R"({"a":[1,2,3],"b":[1]})");
    EXPECT_EQ(table.rowsToRead(2), 2u);
    EXPECT_EQ(table.rowsToRead(1000000000), 3u);
    EXPECT_EQ(table.rowsToRead(-4), 0u);
}

ViewNode chartNode(const std::string& columns, int rowCount, const std::string& marks) {
    nlohmann::json data = {{"columnsJson", columns}, {"rowCount", rowCount}};
    return testing::nodeFromJson(R"({"id":"chart","type":"Chart","props":{"chartData":)" +
                                 data.dump() + R"(},"children":)" + marks + "}");
}

chart::ChartModel resolve(const ViewNode& node) {
    return chart::resolveChart(node, ColumnTable::parse(node.props->chartData()->columnsJson));
}

TEST(ChartMarks, RunRowByRowThenNodeByNode) {
    const auto node = chartNode(R"({"m":["a","b","c"],"v":[1,2,3],"w":[4,5,6]})", 3, R"([
        {"id":"one","type":"LineMark","props":{"x":{"field":"m"},"y":{"field":"v"}}},
        {"id":"text","type":"Text","props":{"content":"ignored"}},
        {"id":"two","type":"LineMark","props":{"x":{"field":"m"},"y":{"field":"w"}}}])");
    const auto model = resolve(node);
    ASSERT_EQ(model.specs.size(), 2u);
    std::vector<std::pair<std::string, std::size_t>> order;
    for (const auto& mark : model.marks) order.emplace_back(model.specs[mark.spec].id, mark.row);
    EXPECT_EQ(order, (std::vector<std::pair<std::string, std::size_t>>{
                         {"one", 0}, {"two", 0}, {"one", 1}, {"two", 1}, {"one", 2}, {"two", 2}}));
    EXPECT_EQ(model.categories, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(ChartMarks, RowsWithoutTheirValuesAreLeftOut) {
    const auto node = chartNode(R"({"m":["a","b","c"],"v":[1,"x"," 2"],"n":[1,2,3]})", 5, R"([
        {"id":"bars","type":"BarMark","props":{"x":{"field":"m"},"y":{"field":"v"}}},
        {"id":"numbers","type":"PointMark","props":{"x":{"field":"n"},"y":{"field":"n"}}}])");
    const auto model = resolve(node);
    std::vector<std::string> kept;
    for (const auto& mark : model.marks) {
        kept.push_back(model.specs[mark.spec].id + ":" + model.categories[*mark.category]);
    }
    EXPECT_EQ(kept, (std::vector<std::string>{"bars:a", "numbers:1", "numbers:2", "numbers:3"}));
}

struct ForegroundCase {
    const char* type;
    const char* style;  // the foregroundStyle channel, or "" for none
    Foreground::Kind expected;
};

class ChartForeground : public ::testing::TestWithParam<ForegroundCase> {};

TEST_P(ChartForeground, ChoosesSeriesThenGradientThenColour) {
    const ForegroundCase& c = GetParam();
    std::string props = R"("x":{"field":"m"},"y":{"field":"v"},"angle":{"field":"v"})";
    if (*c.style) props += std::string(R"(,"foregroundStyle":)") + c.style;
    const auto node = chartNode(
        R"({"m":["a"],"v":[1],"s":["north"]})", 1,
        std::string(R"([{"id":"m","type":")") + c.type + R"(","props":{)" + props + "}}]");
    const auto model = resolve(node);
    ASSERT_EQ(model.marks.size(), 1u) << c.type << " " << c.style;
    EXPECT_EQ(model.marks[0].foreground.kind, c.expected) << c.type << " " << c.style;
}

constexpr const char* kSeries = R"({"field":"s","color":"red"})";
constexpr const char* kMissingSeries = R"({"field":"gone","color":"red"})";
constexpr const char* kLinear =
    R"({"gradientType":"LinearGradient","colors":["red"],"color":"red"})";
constexpr const char* kAngular = R"({"gradientType":"AngularGradient","color":"red"})";
constexpr const char* kElliptical = R"({"gradientType":"EllipticalGradient","color":"red"})";
constexpr const char* kColor = R"({"color":"red"})";

INSTANTIATE_TEST_SUITE_P(
    Table, ChartForeground,
    ::testing::Values(ForegroundCase{"LineMark", "", Foreground::Kind::Default},
                      ForegroundCase{"LineMark", kSeries, Foreground::Kind::Series},
                      ForegroundCase{"LineMark", kMissingSeries, Foreground::Kind::Color},
                      ForegroundCase{"LineMark", kLinear, Foreground::Kind::Gradient},
                      ForegroundCase{"LineMark", kAngular, Foreground::Kind::Default},
                      ForegroundCase{"LineMark", kElliptical, Foreground::Kind::Default},
                      ForegroundCase{"AreaMark", kAngular, Foreground::Kind::Gradient},
                      ForegroundCase{"BarMark", kLinear, Foreground::Kind::Color},
                      ForegroundCase{"BarMark", kColor, Foreground::Kind::Color},
                      ForegroundCase{"BarMark", kSeries, Foreground::Kind::Series},
                      ForegroundCase{"PointMark", kColor, Foreground::Kind::Default},
                      ForegroundCase{"PointMark", kMissingSeries, Foreground::Kind::Default},
                      ForegroundCase{"RectMark", kSeries, Foreground::Kind::Series},
                      ForegroundCase{"SectorMark", kLinear, Foreground::Kind::Default},
                      ForegroundCase{"SectorMark", kSeries, Foreground::Kind::Series},
                      ForegroundCase{"RuleMark", kSeries, Foreground::Kind::Default}));

TEST(ChartStacking, BarsAndAreasPileUpPerCategoryInContentOrder) {
    const auto node =
        chartNode(R"({"m":["a","a","b","a"],"v":[2,3,4,-1],"s":["p","q","p","r"]})", 4, R"([
        {"id":"bars","type":"BarMark","props":{"x":{"field":"m"},"y":{"field":"v"},
         "foregroundStyle":{"field":"s"}}}])");
    const auto model = resolve(node);
    std::vector<std::pair<double, double>> spans;
    for (const auto& mark : model.marks) spans.emplace_back(mark.low, mark.high);
    EXPECT_EQ(spans, (std::vector<std::pair<double, double>>{{0, 2}, {2, 5}, {0, 4}, {0, -1}}));
    EXPECT_EQ(model.series, (std::vector<std::string>{"p", "q", "r"}));
    EXPECT_EQ(model.y.lower, -2);
    EXPECT_EQ(model.y.upper, 6);
}

struct ScaleCase {
    const char* values;
    double lower, upper;
    std::size_t ticks;
};

class ChartScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ChartScale, TakesRoundTicksThatIncludeZero) {
    const ScaleCase& c = GetParam();
    const auto node = chartNode(std::string(R"({"v":)") + c.values + "}", 100, R"([
        {"id":"p","type":"PointMark","props":{"x":{"field":"v"},"y":{"field":"v"}}}])");
    const auto model = resolve(node);
    EXPECT_DOUBLE_EQ(model.y.lower, c.lower) << c.values;
    EXPECT_DOUBLE_EQ(model.y.upper, c.upper) << c.values;
    EXPECT_EQ(model.y.ticks.size(), c.ticks) << c.values;
}

INSTANTIATE_TEST_SUITE_P(Table, ChartScale,
                         ::testing::Values(ScaleCase{"[3, 87]", 0, 100, 6},
                                           ScaleCase{"[12, 18]", 0, 20, 5},
                                           ScaleCase{"[-7, 3]", -8, 4, 7},
                                           ScaleCase{"[0.2, 0.9]", 0, 1, 6},
                                           ScaleCase{"[]", 0, 1, 6}, ScaleCase{"[0]", 0, 1, 6}));

TEST(ChartRules, HorizontalAtANumberElseVerticalAtACategory) {
    const auto node = chartNode(R"({"m":["a","b"],"v":[5,"x"]})", 2, R"([
        {"id":"r","type":"RuleMark","props":{"x":{"field":"m"},"y":{"field":"v"}}}])");
    const auto model = resolve(node);
    ASSERT_EQ(model.marks.size(), 2u);
    EXPECT_EQ(model.marks[0].value, 5.0);
    EXPECT_FALSE(model.marks[0].category.has_value());
    EXPECT_FALSE(model.marks[1].value.has_value());
    EXPECT_EQ(model.marks[1].category, 0u);  // "b" is the first category a rule names
}

struct CurveCase {
    const char* name;
    std::size_t segments;
    bool cubic;
};

class ChartCurve : public ::testing::TestWithParam<CurveCase> {};

TEST_P(ChartCurve, RunsThroughEveryPoint) {
    const CurveCase& c = GetParam();
    const std::vector<QPointF> points{{0, 0}, {10, 10}, {20, 5}, {30, 30}};
    const auto segments = chart::curveThrough(points, chart::interpolationNamed(c.name));
    ASSERT_EQ(segments.size(), c.segments) << c.name;
    EXPECT_EQ(segments.back().to, points.back()) << c.name;
    EXPECT_EQ(segments.front().cubic, c.cubic) << c.name;
    for (const auto& s : segments) {
        const bool onPoint = std::find(points.begin(), points.end(), s.to) != points.end();
        if (s.cubic) {
            EXPECT_TRUE(onPoint) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChartCurve,
    ::testing::Values(CurveCase{"linear", 3, false}, CurveCase{"Monotone", 3, false},
                      CurveCase{"monotone", 3, true}, CurveCase{"catmullRom", 3, true},
                      CurveCase{"cardinal", 3, true}, CurveCase{"stepStart", 9, false},
                      CurveCase{"stepCenter", 9, false}, CurveCase{"stepEnd", 9, false}));

TEST(ChartCurveShapes, StepsChangeAtTheStartMiddleOrEnd) {
    const std::vector<QPointF> points{{0, 0}, {10, 10}};
    // Where the first straight piece leaves the start point level.
    EXPECT_EQ(chart::curveThrough(points, chart::Interpolation::StepStart)[0].to, QPointF(0, 0));
    EXPECT_EQ(chart::curveThrough(points, chart::Interpolation::StepCenter)[0].to, QPointF(5, 0));
    EXPECT_EQ(chart::curveThrough(points, chart::Interpolation::StepEnd)[0].to, QPointF(10, 0));
}

TEST(ChartCurveShapes, MonotoneNeverOvershootsItsData) {
    const std::vector<QPointF> points{{0, 0}, {10, 9}, {20, 10}, {30, 10}, {40, 30}};
    for (const auto& s : chart::curveThrough(points, chart::Interpolation::Monotone)) {
        EXPECT_LE(s.c1.y(), 30.0);
        EXPECT_GE(s.c1.y(), 0.0);
    }
    // Between the two equal values the curve stays flat.
    const auto flat = chart::curveThrough(points, chart::Interpolation::Monotone)[2];
    EXPECT_DOUBLE_EQ(flat.c1.y(), 10);
    EXPECT_DOUBLE_EQ(flat.c2.y(), 10);
}

TEST(ChartCurveShapes, CardinalIsTheUniformSpline) {
    const std::vector<QPointF> points{{0, 0}, {10, 10}, {20, 0}};
    const auto s = chart::curveThrough(points, chart::Interpolation::Cardinal);
    EXPECT_EQ(s[0].c2, QPointF(10, 10) - (QPointF(20, 0) - QPointF(0, 0)) / 6);
}

struct LegendCase {
    const char* name;  // nullptr: absent
    chart::LegendPosition expected;
};

TEST(ChartNames, LegendPositionsMatchExactly) {
    const std::vector<LegendCase> cases{
        {"top", chart::LegendPosition::Top},         {"bottom", chart::LegendPosition::Bottom},
        {"leading", chart::LegendPosition::Leading}, {"trailing", chart::LegendPosition::Trailing},
        {"Top", chart::LegendPosition::Automatic},   {nullptr, chart::LegendPosition::Automatic}};
    for (const LegendCase& c : cases) {
        const std::string name = c.name ? c.name : "";
        EXPECT_EQ(chart::legendPositionNamed(c.name ? &name : nullptr), c.expected) << name;
    }
}

TEST(ChartAxes, SettingsTurnDefaultsIntoTheirOwnLook) {
    const auto none = chart::axisLook(std::nullopt);
    EXPECT_TRUE(none.shown && none.gridLines && none.ticks);
    view::ChartAxisConfig empty;
    const auto plain = chart::axisLook(empty);
    EXPECT_TRUE(plain.shown);
    EXPECT_FALSE(plain.gridLines || plain.ticks);
    EXPECT_EQ(plain.title, "");
    view::ChartAxisConfig hidden;
    hidden.hidden = true;
    hidden.gridLines = true;
    EXPECT_FALSE(chart::axisLook(hidden).shown);
}

}  // namespace
}  // namespace zuv::ui
