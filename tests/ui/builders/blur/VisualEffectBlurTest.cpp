// The visual-effect blur: its material, blending, emphasis and corners from
// the node, and in pixels a blurred copy of what the window drew below it
// (within the window) or the material's tint alone (behind the window).

#include <gtest/gtest.h>

#include "ui/builders/shapes/PixelProbe.h"

#include "kit/host/ViewHost.h"

namespace zuv::ui {
namespace {

TEST(VisualEffectBlur, PropertiesToTheEffect) {
    struct Case {
        const char* props;
        const char* described;
    };
    const Case cases[] = {
        {"{}", "material=popover blending=behindWindow"},
        {R"({"material":"Popover"})", "material=popover "},
        {R"({"material":"tooltip"})", "material=popover "},
        {R"({"material":"hud"})", "material=hud "},
        {R"({"material":"ultraThin"})", "material=hud "},
        {R"({"material":"thick"})", "material=sidebar "},
        {R"({"material":"regular"})", "material=contentBackground "},
        {R"({"material":"ultraThick"})", "material=headerView "},
        {R"({"material":"selection"})", "material=selection "},
        {R"({"blendingMode":"withinwindow"})", "blending=behindWindow"},
        {R"({"blendingMode":"withinWindow"})", "blending=withinWindow"},
        {R"({"isEmphasized":true})", "emphasized"},
        {R"({"cornerRadius":12.0})", "cornerRadius=12"},
        {R"({"cornerRadius":0.0})", "cornerRadius=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        testing::Events events;
        const std::string dump =
            testing::render(
                std::string(R"({"id":"fx","type":"VisualEffectBlur","props":)") + c.props + "}",
                events)
                .dump();
        EXPECT_NE(dump.find(c.described), std::string::npos) << dump;
    }
    testing::Events events;
    const std::string plain =
        testing::render(R"({"id":"fx","type":"VisualEffectBlur"})", events).dump();
    EXPECT_EQ(plain.find("emphasized"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("cornerRadius"), std::string::npos) << plain;
}

// Red left half and blue right half of 200 × 100, under an effect inset by 20.
std::string effectOverHalves(const char* blending) {
    return std::string(R"({"id":"root","type":"ZStack","children":[
        {"id":"halves","type":"HStack","props":{"spacing":0.0},"children":[
            {"id":"l","type":"Rectangle","modifiers":[{"type":"fill","args":{"color":"red"}}]},
            {"id":"r","type":"Rectangle","modifiers":[{"type":"fill","args":{"color":"blue"}}]}]},
        {"id":"fx","type":"VisualEffectBlur","props":{"blendingMode":")") +
           blending + R"(","cornerRadius":10.0},
         "modifiers":[{"type":"padding","args":{"value":20.0}}]}]})";
}

// How far apart the colours are a few points either side of the seam.
int seamContrast(const QImage& image, double scale, double y) {
    const QColor left = image.pixelColor(int(96 * scale), int(y * scale));
    const QColor right = image.pixelColor(int(104 * scale), int(y * scale));
    return std::abs(left.red() - right.red()) + std::abs(left.blue() - right.blue());
}

TEST(VisualEffectBlur, WithinTheWindowWhatLiesBelowIsBlurred) {
    for (const double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        testing::Events events;
        const QImage within = kit::renderToImage(
            testing::render(effectOverHalves("withinWindow"), events), {200, 100}, {}, scale);
        const QImage behind = kit::renderToImage(
            testing::render(effectOverHalves("behindWindow"), events), {200, 100}, {}, scale);
        // Outside the effect the seam is sharp in both; inside only behind-window keeps it.
        EXPECT_GT(seamContrast(within, scale, 10), 300);
        EXPECT_GT(seamContrast(behind, scale, 50), 60);
        EXPECT_LT(seamContrast(within, scale, 50), 30) << seamContrast(within, scale, 50);
        // Both are tinted: lighter than the bare colours.
        EXPECT_GT(within.pixelColor(int(40 * scale), int(50 * scale)).green(), 150);
        EXPECT_GT(behind.pixelColor(int(40 * scale), int(50 * scale)).green(), 150);
        // Rounded corners leave the bare colour in the corner of the effect.
        EXPECT_EQ(testing::toneOf(within.pixelColor(int(21 * scale), int(21 * scale))),
                  testing::Tone::Red);
    }
}

TEST(VisualEffectBlur, TheLiveHostBlursWhatItDrewBelow) {
    testing::Events events;
    kit::ViewHost host;
    host.resize(200, 100);
    host.render(testing::render(effectOverHalves("withinWindow"), events));
    const QImage image = host.grabImage();
    const double scale = image.width() / 200.0;
    EXPECT_GT(seamContrast(image, scale, 10), 300);
    EXPECT_LT(seamContrast(image, scale, 50), 30);
}

}  // namespace
}  // namespace zuv::ui
