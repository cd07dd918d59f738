// A canvas's gestures and a chart with a huge row count behind the real
// dispatcher and socket server, in the status-bar host's popover.

#include <gtest/gtest.h>

#include "StatusBarRuntime.h"

#include "kit/host/ViewHost.h"

namespace zuv::testing {
namespace {

class CanvasChartSocketTest : public StatusBarRuntimeTest {
  protected:
    // Renders `root` in a 240 × 160 popover and opens it.
    kit::ViewHost& show(const nlohmann::json& root) {
        send({{"type", "render"},
              {"payload", {{"root", root}, {"window", {{"width", 240.0}, {"height", 160.0}}}}}});
        EXPECT_TRUE(runtime_->spinUntilPrinted("\"ViewStore updated\""));
        EXPECT_EQ(runtime_->nextEvent(), "_app disappear");  // the pre-warm
        runtime_->statusBar().handleStatusBarClick();
        EXPECT_EQ(runtime_->nextEvent(), "_app appear");
        return *runtime_->statusBar().popoverHost();
    }
};

TEST_F(CanvasChartSocketTest, ADragAndAHoverOnACanvasReachTheDriver) {
    auto& host = show(nlohmann::json::parse(R"({"id": "pad", "type": "Canvas", "props": {
        "canvasWidth": 120.0, "canvasHeight": 80.0, "canvasGestures": true,
        "commands": [{"type": "fill", "fill": "#336699"}]}})"));
    const QRectF pad = host.frameOf("pad").value_or(QRectF());
    ASSERT_EQ(pad.size(), QSizeF(120, 80));
    host.drag(pad.topLeft() + QPointF(10, 20), pad.topLeft() + QPointF(30.5, 40), 1);
    EXPECT_EQ(runtime_->nextEvent(), "pad pan:start:10.0,20.0");
    EXPECT_EQ(runtime_->nextEvent(), "pad pan:update:30.5,40.0");
    EXPECT_EQ(runtime_->nextEvent(), "pad pan:end:30.5,40.0");
    host.hover(pad.topLeft() + QPointF(5, 6.25));
    EXPECT_EQ(runtime_->nextEvent(), "pad hover:5.0,6.25");
}

TEST_F(CanvasChartSocketTest, AChartAskingForABillionRowsLeavesTheNextMessageAnswered) {
    const nlohmann::json data = {{"columnsJson", R"({"m": ["a", "b", "c"], "v": [1, 2, 3]})"},
                                 {"rowCount", 1000000000}};
    show({{"id", "chart"},
          {"type", "Chart"},
          {"props", {{"chartData", data}}},
          {"children", nlohmann::json::parse(R"([{"id": "bars", "type": "BarMark",
              "props": {"x": {"field": "m"}, "y": {"field": "v"}}}])")}});
    send({{"type", "patch"}, {"payload", {{"patches", nlohmann::json::parse(R"([
        {"op": "props", "id": "chart", "props": {"chartBackground": "#ffffff"}}])")}}}});
    EXPECT_TRUE(runtime_->spinUntilPrinted("\"Patches applied\""));
}

}  // namespace
}  // namespace zuv::testing
