// The texts a canvas reports for its gestures.

#include <gtest/gtest.h>

#include <string>

#include "ui/rendering/builders/canvas/CanvasGestures.h"

namespace zuv::ui {
namespace {

struct GestureCase {
    std::string_view prefix;
    double x, y;
    const char* text;
};

class CanvasGestureText : public ::testing::TestWithParam<GestureCase> {};

TEST_P(CanvasGestureText, IsThePrefixThenShortestRoundTripNumbers) {
    const GestureCase& c = GetParam();
    EXPECT_EQ(canvas::gestureText(c.prefix, {c.x, c.y}), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CanvasGestureText,
    ::testing::Values(GestureCase{canvas::kPanStart, 12, 40.5, "pan:start:12.0,40.5"},
                      GestureCase{canvas::kPanUpdate, 12.25, -3.5, "pan:update:12.25,-3.5"},
                      GestureCase{canvas::kPanEnd, 0, 0.1, "pan:end:0.0,0.1"},
                      GestureCase{canvas::kHover, 1.0 / 3, 99, "hover:0.3333333333333333,99.0"}));

}  // namespace
}  // namespace zuv::ui
