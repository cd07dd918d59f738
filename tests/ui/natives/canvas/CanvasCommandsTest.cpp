// Each drawing command painted through the offscreen host and probed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/natives/canvas/CanvasProbe.h"

#include <QBuffer>

namespace zuv::ui {
namespace {

using testing::near;
using testing::Probe;
using testing::shootCanvas;

struct CommandCase {
    const char* name;
    std::string commands;
    std::vector<Probe> probes;
};

constexpr int W = 255;  // white: nothing drawn there

std::vector<std::uint8_t> redPng() {
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// The darkest pixel of a region: text shows as some dark ink.
QColor darkest(const testing::CanvasShot& shot, QRectF region) {
    QColor best = Qt::white;
    for (double y = region.top(); y < region.bottom(); y += 0.5) {
        for (double x = region.left(); x < region.right(); x += 0.5) {
            const QColor c = shot.at(x, y);
            if (c.lightness() < best.lightness()) best = c;
        }
    }
    return best;
}

class CanvasCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CanvasCommands, PaintWhereTheyShould) {
    const CommandCase& c = GetParam();
    const auto shot = shootCanvas(c.commands);
    shot.save(std::string("canvas-") + c.name);
    for (const Probe& p : c.probes) {
        EXPECT_TRUE(near(shot.at(p.x, p.y), p.r, p.g, p.b))
            << c.name << " at " << p.x << "," << p.y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, CanvasCommands,
    ::testing::Values(
        CommandCase{"rect",
                    R"([{"type":"rect","x":10,"y":10,"width":30,"height":20,"fill":"#ff0000"}])",
                    {{25, 20, 255, 0, 0}, {45, 20, W, W, W}, {25, 35, W, W, W}}},
        CommandCase{"rect-rounded",
                    R"([{"type":"rect","x":10,"y":10,"width":40,"height":40,"cornerRadius":15,
                         "fill":"#0000ff"}])",
                    {{11, 11, W, W, W}, {30, 30, 0, 0, 255}, {30, 11, 0, 0, 255}}},
        CommandCase{"rect-without-height-then-next",
                    R"([{"type":"rect","x":0,"y":0,"width":100,"fill":"#ff0000"},
                        {"type":"rect","x":0,"y":0,"width":10,"height":10,"fill":"#0000ff"}])",
                    {{5, 5, 0, 0, 255}, {50, 50, W, W, W}}},
        CommandCase{"type-in-other-case",
                    R"([{"type":"Rect","x":0,"y":0,"width":100,"height":100,"fill":"#ff0000"}])",
                    {{50, 50, W, W, W}}},
        CommandCase{"circle-disc-without-outline",
                    R"([{"type":"circle","cx":50,"cy":50,"radius":20,"fill":"#ff0000"}])",
                    {{50, 50, 255, 0, 0}, {50, 31, 255, 0, 0}, {50, 72, W, W, W}}},
        CommandCase{"circle-outline",
                    R"([{"type":"circle","cx":50,"cy":50,"radius":20,"stroke":"#000000",
                         "strokeWidth":4}])",
                    {{50, 50, W, W, W}, {70, 50, 0, 0, 0}, {30, 50, 0, 0, 0}}},
        CommandCase{"ellipse",
                    R"([{"type":"ellipse","cx":50,"cy":50,"rx":40,"ry":10,"fill":"#00ff00"}])",
                    {{85, 50, 0, 255, 0}, {50, 65, W, W, W}}},
        CommandCase{"later-paints-over-earlier",
                    R"([{"type":"rect","x":0,"y":0,"width":60,"height":60,"fill":"#ff0000"},
                        {"type":"rect","x":40,"y":40,"width":60,"height":60,"fill":"#0000ff"}])",
                    {{20, 20, 255, 0, 0}, {50, 50, 0, 0, 255}, {80, 80, 0, 0, 255}}},
        CommandCase{"line-flat-caps",
                    R"([{"type":"line","x1":20,"y1":50,"x2":80,"y2":50,"strokeWidth":10}])",
                    {{50, 50, 0, 0, 0}, {17, 50, W, W, W}, {83, 50, W, W, W}}},
        CommandCase{"line-round-caps",
                    R"([{"type":"line","x1":20,"y1":50,"x2":80,"y2":50,"strokeWidth":10,
                         "lineCap":"round","stroke":"#0000ff"}])",
                    {{17, 50, 0, 0, 255}, {83, 50, 0, 0, 255}}},
        CommandCase{"arc-quarter-clockwise-on-screen",
                    R"([{"type":"arc","cx":50,"cy":50,"radius":30,"startAngle":0,
                         "endAngle":1.5707963,"stroke":"#000000","strokeWidth":4}])",
                    {{71, 71, 0, 0, 0}, {29, 29, W, W, W}, {29, 71, W, W, W}}},
        CommandCase{"arc-other-three-quarters",
                    R"([{"type":"arc","cx":50,"cy":50,"radius":30,"startAngle":0,
                         "endAngle":1.5707963,"clockwise":false,"stroke":"#000000",
                         "strokeWidth":4}])",
                    {{71, 71, W, W, W}, {29, 29, 0, 0, 0}, {29, 71, 0, 0, 0}}},
        CommandCase{"opacity-half",
                    R"([{"type":"rect","x":0,"y":0,"width":50,"height":100,"fill":"#000000",
                         "opacity":0.5},
                        {"type":"rect","x":50,"y":0,"width":50,"height":100,"fill":"#000000",
                         "opacity":1.5}])",
                    {{25, 50, 128, 128, 128}, {75, 50, 0, 0, 0}}},
        CommandCase{"points-dots",
                    R"([{"type":"points","strokeWidth":8,"points":[[20,20],[50,50],[80,80]]}])",
                    {{20, 20, 0, 0, 0}, {50, 50, 0, 0, 0}, {35, 35, W, W, W}}},
        CommandCase{"points-lines-pair-up",
                    R"([{"type":"points","pointMode":"lines","strokeWidth":4,
                         "points":[[10,20],[90,20],[10,80]]}])",
                    {{50, 20, 0, 0, 0}, {10, 50, W, W, W}}},
        CommandCase{"points-polygon-open",
                    R"([{"type":"points","pointMode":"polygon","strokeWidth":4,
                         "points":[[10,10],[90,10],[90,90]]}])",
                    {{50, 10, 0, 0, 0}, {90, 50, 0, 0, 0}, {50, 50, W, W, W}}},
        CommandCase{"shadow-only",
                    R"([{"type":"shadow","points":[[20,20],[80,20],[50,70]],"elevation":6,
                         "opacity":1.0,"color":"#0000ff"}])",
                    {{50, 30, 0, 0, 255}, {50, 5, W, W, W}}},
        CommandCase{"fill-colour",
                    R"([{"type":"fill","fill":"#00ff00"}])",
                    {{1, 1, 0, 255, 0}, {99, 99, 0, 255, 0}}},
        CommandCase{
            "color-fill", R"([{"type":"colorFill","color":"#ff0000"}])", {{50, 50, 255, 0, 0}}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (ch == '-') ch = '_';
        }
        return name;
    });

TEST(CanvasPoints, DefaultDotsHaveRadiusOne) {
    const auto shot = shootCanvas(R"([{"type":"points","points":[[20,20],[50,50],[80,80]]}])");
    for (double at : {20.0, 50.0, 80.0}) {
        EXPECT_LT(darkest(shot, {at - 1, at - 1, 2, 2}).lightness(), 100) << at;
        EXPECT_EQ(darkest(shot, {at + 1.5, at - 1, 2, 2}).lightness(), 255) << at;
    }
}

TEST(CanvasText, DrawsFromItsTopLeftCornerInTheFillColour) {
    const auto black = shootCanvas(R"([{"type":"text","content":"Hello","x":10,"y":40}])");
    black.save("canvas-text");
    EXPECT_LT(darkest(black, {10, 40, 40, 14}).lightness(), 80);
    EXPECT_EQ(darkest(black, {0, 0, 100, 38}).lightness(), 255);
    EXPECT_EQ(darkest(black, {0, 60, 100, 40}).lightness(), 255);

    const auto green = shootCanvas(R"([{"type":"text","content":"Hello","fill":"#00ff00",
        "font":{"size":20.0,"weight":"Bold"}}])");
    const QColor ink = darkest(green, {0, 0, 60, 24});
    EXPECT_GT(ink.green(), 150);
    EXPECT_LT(ink.red(), 80);
}

TEST(CanvasText, AlignsLinesAgainstTheWidest) {
    const auto right =
        shootCanvas(R"([{"type":"text","content":"WWWWWW\ni","alignment":"right","x":5,"y":5}])");
    const auto left = shootCanvas(R"([{"type":"text","content":"WWWWWW\ni","x":5,"y":5}])");
    right.save("canvas-text-right");
    // The short second line sits under the end of the first when right-aligned.
    EXPECT_EQ(darkest(right, {5, 24, 8, 14}).lightness(), 255);
    EXPECT_LT(darkest(left, {5, 24, 8, 14}).lightness(), 160);
}

// JSON has no byte strings: the encoded image is put into the read command.
ViewNode withImageData(ViewNode node, std::vector<std::uint8_t> data) {
    std::vector<view::DrawCommand> commands = *node.props->commands();
    commands.front().data = std::move(data);
    view::Props props = *node.props;
    props.set<view::Props::Key::commands>(std::move(commands));
    node.props = std::move(props);
    return node;
}

TEST(CanvasImage, StandsUprightInItsRectangleOrAtItsPixelSize) {
    const auto scaled = testing::shootNode(withImageData(
        testing::canvasNode(R"([{"type":"image","x":10,"y":10,"width":20,"height":20}])"),
        redPng()));
    scaled.save("canvas-image");
    EXPECT_TRUE(near(scaled.at(12, 28), 255, 0, 0));
    EXPECT_TRUE(near(scaled.at(32, 20), W, W, W));
    const auto natural =
        testing::shootNode(withImageData(testing::canvasNode(R"([{"type":"image"}])"), redPng()));
    EXPECT_TRUE(near(natural.at(3, 3), 255, 0, 0));
    EXPECT_TRUE(near(natural.at(5, 5), W, W, W));

    const auto undecodable =
        testing::shootNode(withImageData(testing::canvasNode(R"([{"type":"image"},
            {"type":"rect","x":0,"y":0,"width":10,"height":10,"fill":"#0000ff"}])"),
                                         {1, 2, 3}));
    EXPECT_TRUE(near(undecodable.at(5, 5), 0, 0, 255));
    EXPECT_TRUE(near(undecodable.at(50, 50), W, W, W));
}

TEST(CanvasView, WithoutPropertiesIsAClearHundredPointSquare) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(200, 200);
    host.render(testing::render(R"({"id":"c","type":"Canvas"})", events));
    EXPECT_EQ(host.frameOf("c").value_or(QRectF()).size(), QSizeF(100, 100));
    const QImage image = host.grabImage();
    // Clear: the host shows through as it does outside the canvas.
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), image.pixel(2, 2));
    host.click(QPointF(100, 100));
    EXPECT_TRUE(events.empty());
}

TEST(CanvasView, BackgroundIsAHexColourUnderTheCommands) {
    const auto shot = shootCanvas(R"([{"type":"rect","x":0,"y":0,"width":10,"height":10,
        "fill":"#0000ff"}])",
                                  100, 100, R"(,"backgroundColor":"#00ff00")");
    EXPECT_TRUE(near(shot.at(5, 5), 0, 0, 255));
    EXPECT_TRUE(near(shot.at(50, 50), 0, 255, 0));
}

TEST(CanvasView, ANegativeSideIsEmpty) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(200, 200);
    host.render(testing::render(R"({"id":"c","type":"Canvas","props":{"canvasWidth":-5.0,
        "commands":[{"type":"fill","fill":"#ff0000"}]}})",
                                events));
    EXPECT_EQ(host.frameOf("c").value_or(QRectF()).size(), QSizeF(0, 100));
    const QImage image = host.grabImage();
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2), image.pixel(2, 2));
}

TEST(CanvasView, AHugeCanvasPaintsOnlyWhatShows) {
    // A billion points square: the layer covers the window, not the canvas.
    const auto shot = shootCanvas(R"([{"type":"fill","fill":"#ff0000"}])", 100, 100,
                                  R"(,"canvasWidth":1e9,"canvasHeight":1e9)");
    EXPECT_TRUE(near(shot.at(50, 50), 255, 0, 0));
}

}  // namespace
}  // namespace zuv::ui
