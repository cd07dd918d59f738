// Paths step by step: polylines, joins and the miter limit, element and step
// paths, the weighted quadratic, the arcs, sub-paths, and paths whose numbers
// are not finite.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "ui/natives/canvas/CanvasProbe.h"

namespace zuv::ui {
namespace {

using testing::Probe;

constexpr int W = 255;

struct PathCase {
    const char* name;
    std::string commands;
    std::vector<Probe> probes;
    int height = 100;
};

std::string elements(const std::string& list, const std::string& paint = R"("stroke":"#000000",
    "strokeWidth":4)") {
    return R"([{"type":"bezierPath",)" + paint + R"(,"elements":)" + list + "}]";
}

class CanvasPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(CanvasPath, DrawsItsSteps) {
    const PathCase& c = GetParam();
    const auto shot = testing::shootCanvas(c.commands, 100, c.height);
    shot.save(std::string("canvas-path-") + c.name);
    testing::expectProbes(shot, c.probes, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CanvasPath,
    ::testing::Values(
        PathCase{"one-point-draws-nothing",
                 R"([{"type":"path","points":[[50,50]],"stroke":"#000000","strokeWidth":20}])",
                 {{50, 50, W, W, W}}},
        PathCase{"closed-triangle",
                 R"([{"type":"path","points":[[10,90],[50,10],[90,90]],"closed":true,
                      "fill":"#ff0000"}])",
                 {{50, 60, 255, 0, 0}, {10, 10, W, W, W}}},
        PathCase{"invalid-points-skipped",
                 R"([{"type":"path","points":[[10,50],[7],[90,50]],"stroke":"#000000",
                      "strokeWidth":4}])",
                 {{50, 50, 0, 0, 0}}},
        PathCase{"no-segment-from-the-origin",
                 R"([{"type":"path","points":[[1],[60,60],[90,60]],"stroke":"#000000",
                      "strokeWidth":6}])",
                 {{30, 30, W, W, W}, {75, 60, W, W, W}}},
        PathCase{"flat-caps",
                 R"([{"type":"path","points":[[20,50],[80,50]],"stroke":"#000000",
                      "strokeWidth":10}])",
                 {{50, 50, 0, 0, 0}, {17, 50, W, W, W}, {83, 50, W, W, W}}},
        PathCase{"round-join",
                 R"([{"type":"path","points":[[10,80],[50,20],[90,80]],"stroke":"#000000",
                      "strokeWidth":10,"lineJoin":"round"}])",
                 {{50, 12.5, W, W, W}, {50, 18, 0, 0, 0}}},
        PathCase{"join-name-in-other-case-is-a-miter",
                 R"([{"type":"path","points":[[10,80],[50,20],[90,80]],"stroke":"#000000",
                      "strokeWidth":10,"lineJoin":"Round"}])",
                 {{50, 13.5, 0, 0, 0}}},
        // 16° between the legs: the miter is 7.2 widths long, within the limit of 10.
        PathCase{"miter-within-the-limit",
                 R"([{"type":"path","points":[[41.57,100],[50,40],[58.43,100]],
                      "stroke":"#000000","strokeWidth":4}])",
                 {{50, 33, 0, 0, 0}}},
        // 8° between them: 14.3 widths, beyond the limit, so the join is bevelled.
        PathCase{"miter-beyond-the-limit",
                 R"([{"type":"path","points":[[45.8,100],[50,40],[54.2,100]],
                      "stroke":"#000000","strokeWidth":4}])",
                 {{50, 33, W, W, W}, {50, 45, 0, 0, 0}}},
        PathCase{"steps-when-elements-are-empty",
                 R"([{"type":"bezierPath","elements":[],"stroke":"#000000","strokeWidth":4,
                      "commands":[{"move":[10,50]},{"line":[90,50]}]}])",
                 {{50, 50, 0, 0, 0}}},
        PathCase{"short-curve-step-skipped",
                 R"([{"type":"bezierPath","stroke":"#000000","strokeWidth":4,
                      "commands":[{"move":[10,20]},{"curve":[1,2,3,4,5]},{"line":[90,20]},
                                  {"quad":[50,100,10,80]}]}])",
                 {{50, 20, 0, 0, 0}, {30, 75, W, W, W}}},
        PathCase{"steps-close-and-fill",
                 R"([{"type":"bezierPath","fill":"#0000ff","commands":[{"move":[10,90]},
                      {"line":[50,10]},{"line":[90,90]},{"close":true}]}])",
                 {{50, 60, 0, 0, 255}}},
        PathCase{"quadratic-weight-near-one-is-plain",
                 elements(R"([{"type":"moveTo","x":10,"y":90},
                     {"type":"quadraticTo","cp1x":50,"cp1y":10,"x":90,"y":90,"w":1.0005}])"),
                 {{50, 50, 0, 0, 0}, {50, 12, W, W, W}}},
        PathCase{"quadratic-weight-two-pulls-to-the-control",
                 elements(R"([{"type":"moveTo","x":10,"y":90},
                     {"type":"quadraticTo","cp1x":50,"cp1y":10,"x":90,"y":90,"w":2}])"),
                 {{50, 10, 0, 0, 0}, {50, 50, W, W, W}}},
        PathCase{"weighted-quadratic-first-adds-nothing",
                 elements(R"([{"type":"quadraticTo","cp1x":50,"cp1y":10,"x":90,"y":90,"w":2},
                     {"type":"lineTo","x":10,"y":10}])"),
                 {{50, 50, W, W, W}, {10, 10, W, W, W}, {45, 45, W, W, W}}},
        PathCase{"arc-lower-half-of-the-ellipse",
                 elements(R"([{"type":"arc","x":0,"y":25,"width":100,"height":50,
                     "startAngle":0,"sweepAngle":3.14159}])"),
                 {{50, 74, 0, 0, 0}, {50, 26, W, W, W}}},
        PathCase{"arc-negative-sweep-upper-half",
                 elements(R"([{"type":"arc","x":0,"y":25,"width":100,"height":50,
                     "startAngle":0,"sweepAngle":-3.14159}])"),
                 {{50, 74, W, W, W}, {50, 26, 0, 0, 0}}},
        PathCase{"arc-to-grows-the-radius-above-the-chord",
                 elements(R"([{"type":"moveTo","x":0,"y":60},
                     {"type":"arcTo","x":100,"y":60,"radius":10}])"),
                 {{50, 11, 0, 0, 0}, {50, 109, W, W, W}, {50, 40, W, W, W}},
                 120},
        PathCase{"arc-to-counter-clockwise-below",
                 elements(R"([{"type":"moveTo","x":0,"y":60},
                     {"type":"arcTo","x":100,"y":60,"radius":10,"clockwise":false}])"),
                 {{50, 11, W, W, W}, {50, 109, 0, 0, 0}},
                 120},
        PathCase{"arc-to-radius-zero-is-a-line",
                 elements(R"([{"type":"moveTo","x":0,"y":60},
                     {"type":"arcTo","x":100,"y":60,"radius":0}])"),
                 {{50, 60, 0, 0, 0}, {50, 30, W, W, W}}},
        PathCase{"arc-to-first-only-moves",
                 elements(R"([{"type":"arcTo","x":50,"y":50,"radius":10},
                     {"type":"lineTo","x":90,"y":50}])"),
                 {{70, 50, 0, 0, 0}, {30, 50, W, W, W}, {5, 5, W, W, W}}},
        PathCase{"sub-path-shifted",
                 elements(R"([{"type":"subPath","x":50,"y":50,"elements":[
                     {"type":"rect","x":0,"y":0,"width":10,"height":10}]}])",
                          R"("fill":"#ff0000")"),
                 {{55, 55, 255, 0, 0}, {5, 5, W, W, W}}},
        PathCase{"oval-and-rounded-rect",
                 elements(R"([{"type":"oval","x":10,"y":10,"width":80,"height":30},
                     {"type":"rect","x":10,"y":60,"width":80,"height":30,"borderRadius":12}])",
                          R"("fill":"#00ff00")"),
                 {{50, 25, 0, 255, 0}, {11, 11, W, W, W}, {50, 75, 0, 255, 0}, {11, 61, W, W, W}}},
        PathCase{"element-type-in-other-case-ignored",
                 elements(R"([{"type":"moveTo","x":10,"y":50},{"type":"LineTo","x":90,"y":50}])"),
                 {{50, 50, W, W, W}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == '-') ch = '_';
        }
        return name;
    });

TEST(CanvasPathNumbers, APathWithANonFiniteNumberIsSkippedWithALine) {
    ViewNode node = testing::canvasNode(R"([
        {"type":"path","points":[[0,0],[100,100]],"stroke":"#000000","strokeWidth":20},
        {"type":"bezierPath","commands":[{"move":[0,0]},{"line":[100,0]}],"stroke":"#000000",
         "strokeWidth":20},
        {"type":"rect","x":40,"y":40,"width":20,"height":20,"fill":"#0000ff"}])");
    std::vector<view::DrawCommand> commands = *node.props->commands();
    commands[0].points->at(1)[0] = std::numeric_limits<double>::quiet_NaN();
    commands[1].commands->at(1).numbers[1] = std::numeric_limits<double>::infinity();
    view::Props props = *node.props;
    props.set<view::Props::Key::commands>(std::move(commands));
    node.props = std::move(props);

    ::testing::internal::CaptureStdout();
    const auto shot = testing::shootNode(node);
    const std::string lines = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(testing::near(shot.at(20, 20), W, W, W));
    EXPECT_TRUE(testing::near(shot.at(50, 5), W, W, W));
    EXPECT_TRUE(testing::near(shot.at(50, 50), 0, 0, 255));
    EXPECT_NE(lines.find(R"("[Canvas] skipped a path command: not every number is finite")"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("skipped a bezierPath command"), std::string::npos) << lines;
}

}  // namespace
}  // namespace zuv::ui
