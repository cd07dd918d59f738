// Gradient fills: linear, two-circle radial and sweep, on the whole canvas
// and clipped to shapes; and the colour interpolation of the sweep.

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "ui/natives/canvas/CanvasProbe.h"
#include "ui/rendering/natives/canvas/CanvasGradients.h"

namespace zuv::ui {
namespace {

using testing::near;
using testing::shootCanvas;

std::string fill(const std::string& gradient) {
    return R"([{"type":"fill","fill":{"gradient":)" + gradient + "}}]";
}

TEST(CanvasGradient, LinearWithoutPointsRunsCornerToCorner) {
    const auto shot = shootCanvas(fill(R"({"type":"linear","colors":["#ff0000","#0000ff"]})"));
    shot.save("canvas-gradient-linear");
    EXPECT_TRUE(near(shot.at(1, 1), 255, 0, 0, 16));
    EXPECT_TRUE(near(shot.at(98, 98), 0, 0, 255, 16));
    EXPECT_TRUE(near(shot.at(50, 50), 128, 0, 128, 16));
    // Along the other diagonal the colour does not change.
    EXPECT_TRUE(near(shot.at(90, 10), 128, 0, 128, 16));
}

TEST(CanvasGradient, LinearStopsAndPointsPlaceTheColours) {
    const auto shot = shootCanvas(fill(R"({"type":"linear","colors":["#ff0000","#0000ff"],
        "start":[0,0],"end":[100,0],"stops":[0.5,1.0]})"));
    EXPECT_TRUE(near(shot.at(20, 50), 255, 0, 0, 8));  // before the first stop: the first colour
    EXPECT_TRUE(near(shot.at(75, 50), 128, 0, 128, 16));
}

TEST(CanvasGradient, ACircleFarOutShowsOnlyTheLastColour) {
    // The default end point is the area's size, so the gradient ends at (100, 100).
    const auto shot = shootCanvas(R"([{"type":"circle","cx":200,"cy":200,"radius":50,
        "fill":{"gradient":{"type":"linear","colors":["#ff0000","#0000ff"]}}}])",
                                  300, 300);
    EXPECT_TRUE(near(shot.at(200, 200), 0, 0, 255, 8));
    EXPECT_TRUE(near(shot.at(160, 200), 0, 0, 255, 8));
    EXPECT_TRUE(near(shot.at(140, 140), 255, 255, 255));  // clipped to the circle
}

TEST(CanvasGradient, RadialDefaultsToTheAreaMiddleAndHalfItsShorterSide) {
    const auto shot = shootCanvas(R"([{"type":"rect","x":0,"y":0,"width":100,"height":60,
        "fill":{"gradient":{"type":"radial","colors":["#ff0000","#0000ff"]}}}])");
    shot.save("canvas-gradient-radial");
    EXPECT_TRUE(near(shot.at(50, 30), 255, 0, 0, 16));
    EXPECT_TRUE(near(shot.at(50 + 15, 30), 128, 0, 128, 20));
    EXPECT_TRUE(near(shot.at(95, 30), 0, 0, 255, 8));  // beyond the radius: the last colour
    EXPECT_TRUE(near(shot.at(50, 80), 255, 255, 255));
}

TEST(CanvasGradient, RadialFocusMovesTheStartCircle) {
    const auto shot = shootCanvas(fill(R"({"type":"radial","colors":["#ff0000","#0000ff"],
        "center":[50,50],"radius":40,"focus":[30,50]})"));
    EXPECT_TRUE(near(shot.at(30, 50), 255, 0, 0, 16));
    EXPECT_GT(shot.at(50, 50).blue(), 40);
}

TEST(CanvasGradient, SweepTurnsClockwiseFromTheRight) {
    const auto shot = shootCanvas(fill(R"({"type":"sweep","colors":["#ff0000","#0000ff"]})"));
    shot.save("canvas-gradient-sweep");
    EXPECT_TRUE(near(shot.at(90, 51), 255, 0, 0, 12));    // just below the right: red
    EXPECT_TRUE(near(shot.at(90, 48), 0, 0, 255, 16));    // just above it: almost blue
    EXPECT_TRUE(near(shot.at(50, 90), 191, 0, 64, 16));   // a quarter turn on, below
    EXPECT_TRUE(near(shot.at(10, 50), 128, 0, 128, 16));  // half a turn
}

TEST(CanvasGradient, SweepOverHalfATurnLeavesTheUpperHalf) {
    const auto shot = shootCanvas(
        fill(R"({"type":"sweep","colors":["#00ff00"],"startAngle":0,"endAngle":3.14159})"));
    EXPECT_TRUE(near(shot.at(50, 80), 0, 255, 0));
    EXPECT_TRUE(near(shot.at(50, 20), 255, 255, 255));
}

TEST(CanvasGradient, SweepWithoutColoursIsBlackWithinTheShape) {
    const auto shot = shootCanvas(R"([{"type":"circle","cx":50,"cy":50,"radius":20,
        "fill":{"gradient":{"type":"sweep","colors":[]}}}])");
    EXPECT_TRUE(near(shot.at(50, 40), 0, 0, 0));
    EXPECT_TRUE(near(shot.at(10, 10), 255, 255, 255));
}

TEST(CanvasGradient, AKindInOtherCasePaintsNothingButTheStrokeStays) {
    const auto shot = shootCanvas(R"([{"type":"rect","x":10,"y":10,"width":80,"height":80,
        "stroke":"#000000","strokeWidth":4,
        "fill":{"gradient":{"type":"Linear","colors":["#ff0000","#0000ff"]}}}])");
    EXPECT_TRUE(near(shot.at(50, 50), 255, 255, 255));
    EXPECT_TRUE(near(shot.at(10, 50), 0, 0, 0));
}

struct Interpolation {
    std::vector<double> stops;
    double t;
    double red;  // of the colours red → black → blue; green stays 0
    double blue;
};

class SweepColour : public ::testing::TestWithParam<Interpolation> {};

TEST_P(SweepColour, FollowsTheSegmentOfItsPosition) {
    const Interpolation& c = GetParam();
    const std::vector<QColor> colors{Qt::red, Qt::black, Qt::blue};
    const QColor got = canvas::interpolateColor(colors, c.stops, c.t);
    EXPECT_NEAR(got.redF(), c.red, 0.01) << c.t;
    EXPECT_NEAR(got.blueF(), c.blue, 0.01) << c.t;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SweepColour,
    ::testing::Values(Interpolation{{0, 0.5, 1}, 0, 1, 0}, Interpolation{{0, 0.5, 1}, 0.25, 0.5, 0},
                      Interpolation{{0, 0.5, 1}, 0.75, 0, 0.5}, Interpolation{{0, 0.5, 1}, 1, 0, 1},
                      // Beyond the last stop the last blend runs on, limited only at the end.
                      Interpolation{{0, 0.25, 0.5}, 0.75, 0, 1},
                      // Before the first stop the first blend runs backwards.
                      Interpolation{{0.5, 0.75, 1}, 0.25, 1, 0},
                      // One stop only: the first colour.
                      Interpolation{{0.3}, 0.9, 1, 0}, Interpolation{{}, 0.9, 1, 0}));

TEST(SweepColourEdges, NoColoursIsBlackAndOneIsItself) {
    EXPECT_EQ(canvas::interpolateColor({}, {}, 0.5), QColor(Qt::black));
    EXPECT_EQ(canvas::interpolateColor({Qt::green}, {0}, 0.5), QColor(Qt::green));
}

}  // namespace
}  // namespace zuv::ui
