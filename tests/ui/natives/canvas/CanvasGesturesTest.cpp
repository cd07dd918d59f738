// The texts a canvas reports for its gestures.

#include <gtest/gtest.h>

#include <string>

#include "ui/UiTestSupport.h"
#include "ui/rendering/natives/canvas/CanvasGestures.h"

#include "kit/host/ViewHost.h"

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

// A 100-point canvas in the middle of a 200-point host: view coordinates are
// the host's less (50, 50).
struct GestureHost {
    testing::Events events;
    kit::ViewHost host;

    explicit GestureHost(bool gestures) {
        host.resize(200, 200);
        host.render(testing::render(std::string(R"({"id":"pad","type":"Canvas","props":{
            "canvasGestures":)") + (gestures ? "true" : "false") +
                                        "}}",
                                    events));
    }
};

TEST(CanvasGestureEvents, ADragReportsStartUpdatesAndEndInViewCoordinates) {
    GestureHost pad(true);
    pad.host.drag({60, 70}, {80.5, 90}, 2);
    EXPECT_EQ(pad.events, (testing::Events{"pad pan:start:10.0,20.0", "pad pan:update:20.25,30.0",
                                           "pad pan:update:30.5,40.0", "pad pan:end:30.5,40.0"}));
}

TEST(CanvasGestureEvents, HoveringReportsWhereThePointerIs) {
    GestureHost pad(true);
    pad.host.hover({62, 51});
    pad.host.hover({140, 149});
    pad.host.hover({190, 190});  // outside the canvas
    EXPECT_EQ(pad.events, (testing::Events{"pad hover:12.0,1.0", "pad hover:90.0,99.0"}));
}

TEST(CanvasGestureEvents, WithoutGesturesNothingIsReported) {
    GestureHost pad(false);
    pad.host.drag({60, 70}, {80, 90}, 2);
    pad.host.hover({62, 51});
    pad.host.click(QPointF(100, 100));
    EXPECT_TRUE(pad.events.empty());
}

}  // namespace
}  // namespace zuv::ui
