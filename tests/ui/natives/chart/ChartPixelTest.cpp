// One probe per mark through the offscreen host, the chart's own lines and
// texts, and a gallery of every mark saved for a look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/natives/canvas/CanvasProbe.h"

namespace zuv::ui {
namespace {

using testing::near;
using testing::Probe;

constexpr int W = 255;
// Axes and legend hidden: the plot is the chart inset by 4 points.
constexpr const char* kBare =
    R"("xAxis":{"hidden":true},"yAxis":{"hidden":true},"legend":{"hidden":true})";

std::string chartJson(const std::string& columns, int rowCount, const std::string& marks,
                      const std::string& extra = kBare) {
    nlohmann::json data = {{"columnsJson", columns}, {"rowCount", rowCount}};
    return R"({"id":"chart","type":"Chart","props":{"chartData":)" + data.dump() +
           (extra.empty() ? "" : "," + extra) + R"(},"children":)" + marks + "}";
}

testing::CanvasShot shoot(const std::string& json, int width = 300, int height = 200) {
    return testing::shootNode(testing::nodeFromJson(json), width, height);
}

struct MarkCase {
    const char* name;
    std::string json;
    std::vector<Probe> probes;
};

class ChartMarkPixels : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ChartMarkPixels, DrawWhereTheScalesPutThem) {
    const MarkCase& c = GetParam();
    const auto shot = shoot(c.json);
    shot.save(std::string("chart-") + c.name);
    testing::expectProbes(shot, c.probes, c.name);
}

// The default mark colour.
constexpr int BR = 0, BG = 122, BB = 255;

INSTANTIATE_TEST_SUITE_P(
    Table, ChartMarkPixels,
    ::testing::Values(
        // Plot (4, 4, 292, 192); one band: the bar is 175 wide about x 150.
        MarkCase{"bar",
                 chartJson(R"({"m":["a"],"v":[10]})", 1, R"([{"id":"b","type":"BarMark",
                     "props":{"x":{"field":"m"},"y":{"field":"v"}}}])"),
                 {{150, 100, BR, BG, BB}, {150, 8, BR, BG, BB}, {30, 100, W, W, W}}},
        // From (77, 148) to (223, 4): through (150, 76).
        MarkCase{"line",
                 chartJson(R"({"m":["a","b"],"v":[2,8]})", 2, R"([{"id":"l","type":"LineMark",
                     "props":{"x":{"field":"m"},"y":{"field":"v"},"lineWidth":4.0}}])"),
                 {{150, 76, BR, BG, BB}, {150, 120, W, W, W}, {40, 148, W, W, W}}},
        MarkCase{"area",
                 chartJson(R"({"m":["a","b"],"v":[8,8]})", 2, R"([{"id":"a","type":"AreaMark",
                     "props":{"x":{"field":"m"},"y":{"field":"v"},
                     "foregroundStyle":{"color":"#ff0000"}}}])"),
                 {{150, 100, 255, 0, 0}, {150, 190, 255, 0, 0}, {30, 100, W, W, W}}},
        MarkCase{"point",
                 chartJson(R"({"m":["a","b","c"],"v":[0,5,10]})", 3, R"([{"id":"p",
                     "type":"PointMark","props":{"x":{"field":"m"},"y":{"field":"v"}}}])"),
                 {{150, 100, BR, BG, BB}, {150, 110, W, W, W}}},
        MarkCase{"rule",
                 chartJson(R"({"m":["a"],"v":[5,10]})", 2, R"([{"id":"r","type":"RuleMark",
                     "props":{"y":{"field":"v"},"lineWidth":3.0}},{"id":"v","type":"RuleMark",
                     "props":{"x":{"field":"m"},"lineWidth":3.0}}])"),
                 {{40, 100, BR, BG, BB}, {150, 150, BR, BG, BB}, {40, 150, W, W, W}}},
        MarkCase{"rect",
                 chartJson(R"({"m":["a","b"],"v":[5,10]})", 2, R"([{"id":"r","type":"RectMark",
                     "props":{"x":{"field":"m"},"y":{"field":"v"}}}])"),
                 {{77, 100, BR, BG, BB}, {77, 115, W, W, W}}},
        // Two equal slices from the top: the first on the right, the second on the left.
        MarkCase{"sector",
                 chartJson(R"({"v":[1,1],"s":["x","y"]})", 2, R"([{"id":"s","type":"SectorMark",
                     "props":{"angle":{"field":"v"},"foregroundStyle":{"field":"s"},
                     "innerRadius":0.5}}])",
                           R"("legend":{"hidden":true})"),
                 {{200, 100, BR, BG, BB},
                  {100, 100, 52, 199, 89},
                  {150, 100, W, W, W},
                  {153, 7, BR, BG, BB}}},
        // The same with rounded corners: where the slices meet at the top
        // their outer and inner corners are cut away. A 10-point rounding
        // keeps a point 3 points in from both edges; 2 points in it is cut.
        MarkCase{"roundedSector",
                 chartJson(R"({"v":[1,1],"s":["x","y"]})", 2, R"([{"id":"s","type":"SectorMark",
                     "props":{"angle":{"field":"v"},"foregroundStyle":{"field":"s"},
                     "innerRadius":0.5,"cornerRadius":10.0}}])",
                           R"("legend":{"hidden":true})"),
                 {{200, 100, BR, BG, BB},
                  {100, 100, 52, 199, 89},
                  {152, 6, W, W, W},
                  {147, 6, W, W, W},
                  {152, 50, W, W, W}}},
        MarkCase{"backgrounds",
                 chartJson(R"({"m":["a"],"v":[10]})", 0, "[]",
                           R"("chartBackground":"#ff0000","plotBackground":"#00ff00")"),
                 {{1, 1, 255, 0, 0}, {150, 100, 0, 255, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Marks lie on one another in the order the chart lists them: a red line
// at half height across two bars shows over them only when it comes later.
TEST(ChartPixels, MarksArePaintedInTheOrderOfTheirNodes) {
    const std::string columns = R"({"m":["a","b"],"v":[10,10],"h":[5,5]})";
    const std::string bar = R"({"id":"b","type":"BarMark","props":{"x":{"field":"m"},
        "y":{"field":"v"}}})";
    const std::string line = R"({"id":"l","type":"LineMark","props":{"x":{"field":"m"},
        "y":{"field":"h"},"lineWidth":4.0,"foregroundStyle":{"color":"#ff0000"}}})";
    auto redIn = [](const testing::CanvasShot& shot, double x) {
        for (int y = 0; y < 200; ++y) {
            if (near(shot.at(x, y + 0.5), 255, 0, 0)) return true;
        }
        return false;
    };
    for (const bool lineLast : {true, false}) {
        SCOPED_TRACE(lineLast ? "line after the bars" : "line before the bars");
        const auto shot = shoot(
            chartJson(columns, 2, "[" + (lineLast ? bar + "," + line : line + "," + bar) + "]"));
        shot.save(lineLast ? "chart-line-over-bars" : "chart-line-under-bars");
        EXPECT_TRUE(redIn(shot, 150));         // between the bars
        EXPECT_EQ(redIn(shot, 90), lineLast);  // across the first bar
    }
}

TEST(ChartPixels, LegendPositionsMoveThePlot) {
    const std::string marks = R"([{"id":"b","type":"BarMark","props":{"x":{"field":"m"},
        "y":{"field":"v"},"foregroundStyle":{"field":"m"}}}])";
    const std::string columns = R"({"m":["north","south"],"v":[4,6]})";
    const std::string axes = R"("xAxis":{"hidden":true},"yAxis":{"hidden":true})";
    // A bar's top edge sits at the plot's top; the legend takes its edge.
    auto topOfPlot = [&](const std::string& position) {
        const auto shot = shoot(
            chartJson(columns, 2, marks, axes + R"(,"legend":{"position":")" + position + "\"}"));
        for (int y = 0; y < 200; ++y) {
            if (near(shot.at(225, y + 0.5), 52, 199, 89)) return y;
        }
        return -1;
    };
    EXPECT_LE(topOfPlot("bottom"), 6);
    EXPECT_GT(topOfPlot("top"), 12);
    EXPECT_LE(topOfPlot("Top"), 6);  // not a position name: automatic, at the bottom
}

TEST(ChartBuild, WithoutDataShowsTheNoDataText) {
    testing::Events events;
    ::testing::internal::CaptureStdout();
    const auto view = testing::render(R"({"id":"c","type":"Chart"})", events);
    const std::string lines = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(lines, "\"[buildChart] chartData: nil, children: nil\"\n");
    EXPECT_NE(view.dump().find("Chart: No data"), std::string::npos);
}

TEST(ChartBuild, WritesBothLinesWithTheColumnsInBrackets) {
    testing::Events events;
    ::testing::internal::CaptureStdout();
    testing::render(chartJson(R"({"b":[1],"a":["x"]})", 1, R"([{"id":"l","type":"LineMark"},
        {"id":"t","type":"Text"}])"),
                    events);
    const std::string lines = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(
        lines,
        R"("[buildChart] chartData: ChartData(columnsJson: \"{\"b\":[1],\"a\":[\"x\"]}\", rowCount: 1), children: 2")"
        "\n"
        R"("[Chart] rowCount: 1, marks: 2, columns: [\"a\", \"b\"]")"
        "\n");
}

TEST(ChartBuild, AHugeRowCountReadsOnlyTheRowsThereAre) {
    // A billion rows asked, three there: the chart is built and painted at once.
    const auto shot = shoot(chartJson(R"({"m":["a","b","c"],"v":[1,2,3]})", 1000000000,
                                      R"([{"id":"b","type":"BarMark","props":{"x":{"field":"m"},
                                          "y":{"field":"v"}}}])"));
    EXPECT_TRUE(near(shot.at(250, 150), BR, BG, BB));
}

TEST(ChartGallery, EveryMarkWithAxesAndLegends) {
    const std::string months = R"({"month":["Jan","Feb","Mar","Apr","May","Jun","Jan","Feb","Mar",
        "Apr","May","Jun"],"sales":[5,9,7,12,10,14,3,4,6,5,8,7],"city":["Oslo","Oslo","Oslo","Oslo",
        "Oslo","Oslo","Rome","Rome","Rome","Rome","Rome","Rome"],"share":[4,3,2,1,1,1,0,0,0,0,0,0]})";
    // Charts without series read only the first city's six rows.
    auto chart = [&](const std::string& id, const std::string& marks, const std::string& extra,
                     int rowCount = 12) {
        nlohmann::json data = {{"columnsJson", months}, {"rowCount", rowCount}};
        return R"({"id":")" + id + R"(","type":"Chart","props":{"chartData":)" + data.dump() +
               (extra.empty() ? "" : "," + extra) + R"(},"children":)" + marks +
               R"(,"modifiers":[{"type":"frame","args":{"width":300.0,"height":190.0}}]})";
    };
    const std::string xy = R"("x":{"field":"month"},"y":{"field":"sales"})";
    const std::string series = R"(,"foregroundStyle":{"field":"city"})";
    const std::string rows =
        R"({"id":"g","type":"VStack","props":{"spacing":6.0},"children":[
        {"id":"r1","type":"HStack","props":{"spacing":6.0},"children":[)" +
        chart("lines",
              R"([{"id":"l","type":"LineMark","props":{)" + xy + series +
                  R"(,"interpolation":"catmullRom"}},{"id":"p","type":"PointMark",
                           "props":{)" +
                  xy + series + R"(,"symbolSize":30.0}}])",
              R"("yAxis":{"label":"Sales","gridLines":true},"xAxis":{"label":"Month"})") +
        "," +
        chart("bars",
              R"([{"id":"b","type":"BarMark","props":{)" + xy + series +
                  R"(,"cornerRadius":3.0}},{"id":"r","type":"RuleMark",
                          "props":{"y":{"field":"share"}}}])",
              R"("legend":{"position":"top"},"plotBackground":"#f4f4f4")") +
        R"(]},{"id":"r2","type":"HStack","props":{"spacing":6.0},"children":[)" +
        chart("areas",
              R"([{"id":"a","type":"AreaMark","props":{)" + xy + series +
                  R"(,"interpolation":"monotone","opacity":0.7}}])",
              R"("legend":{"position":"trailing"},"chartBackground":"#fffbe6")") +
        "," +
        chart("steps",
              R"([{"id":"s","type":"LineMark","props":{)" + xy +
                  R"(,"interpolation":"stepCenter","foregroundStyle":{
                           "gradientType":"LinearGradient","colors":["red","blue"]}}},
                           {"id":"q","type":"RectMark","props":{)" +
                  xy + R"(,"cornerRadius":4.0}}])",
              R"("yAxis":{"hidden":true},"xAxis":{"labelColor":"#aa0000"})", 6) +
        R"(]},{"id":"r3","type":"HStack","props":{"spacing":6.0},"children":[)" +
        chart("pie", R"([{"id":"s","type":"SectorMark","props":{"angle":{"field":"share"},
                         "foregroundStyle":{"field":"month"},"innerRadius":0.55}}])",
              R"("legend":{"position":"leading"})") +
        "," +
        chart("gradient-area",
              R"([{"id":"a","type":"AreaMark","props":{)" + xy +
                  R"(,"interpolation":"cardinal","foregroundStyle":{
                                   "gradientType":"AngularGradient","colors":["orange","purple",
                                   "orange"]}}}])",
              "", 6) +
        "]}]}";
    const auto shot = shoot(rows, 612, 594);
    shot.save("chart-gallery");
    EXPECT_FALSE(shot.image.isNull());
}

}  // namespace
}  // namespace zuv::ui
