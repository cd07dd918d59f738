// Every blend-mode name over one backdrop, probed where the source lands.

#include <gtest/gtest.h>

#include <string>

#include "ui/natives/canvas/CanvasProbe.h"

namespace zuv::ui {
namespace {

struct BlendCase {
    const char* mode;
    const char* backdrop;
    const char* source;
    int r, g, b;
};

// Backdrop (0.8, 0.4, 0.2) and source (0.2, 0.6, 0.9) unless a row says otherwise;
// the host behind the canvas is white, so a cleared pixel reads white.
constexpr const char* B = "#cc6633";
constexpr const char* S = "#3399e6";

class CanvasBlend : public ::testing::TestWithParam<BlendCase> {};

TEST_P(CanvasBlend, MixesSourceAndBackdrop) {
    const BlendCase& c = GetParam();
    const auto shot =
        testing::shootCanvas(std::string(R"([{"type":"fill","fill":")") + c.backdrop +
                             R"("},{"type":"rect","x":20,"y":20,"width":60,"height":60,"fill":")" +
                             c.source + R"(","blendMode":")" + c.mode + R"("}])");
    EXPECT_TRUE(testing::near(shot.at(50, 50), c.r, c.g, c.b)) << c.mode;
    // Outside the source the backdrop stays.
    if (std::string(c.backdrop) == B) {
        EXPECT_TRUE(testing::near(shot.at(10, 10), 204, 102, 51)) << c.mode;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CanvasBlend,
    ::testing::Values(
        BlendCase{"normal", B, S, 51, 153, 230}, BlendCase{"Multiply", B, S, 51, 153, 230},
        BlendCase{"unknown", B, S, 51, 153, 230}, BlendCase{"multiply", B, S, 41, 61, 46},
        BlendCase{"screen", B, S, 214, 194, 235}, BlendCase{"overlay", B, S, 173, 122, 92},
        BlendCase{"darken", B, S, 51, 102, 51}, BlendCase{"lighten", B, S, 204, 153, 230},
        BlendCase{"colorDodge", B, S, 255, 255, 255}, BlendCase{"colorBurn", B, S, 0, 0, 28},
        BlendCase{"softLight", B, S, 180, 114, 102}, BlendCase{"hardLight", B, S, 82, 133, 214},
        BlendCase{"difference", B, S, 153, 51, 179}, BlendCase{"exclusion", B, S, 173, 133, 189},
        BlendCase{"hue", "#808080", "#ff0000", 128, 128, 128},
        BlendCase{"saturation", "#ff0000", "#808080", 77, 77, 77},
        BlendCase{"color", "#808080", "#ff0000", 255, 73, 73},
        BlendCase{"luminosity", "#ff0000", "#808080", 255, 73, 73},
        BlendCase{"clear", B, S, 255, 255, 255}, BlendCase{"copy", B, S, 51, 153, 230},
        BlendCase{"sourceIn", B, S, 51, 153, 230}, BlendCase{"sourceOut", B, S, 255, 255, 255},
        BlendCase{"sourceAtop", B, S, 51, 153, 230},
        BlendCase{"destinationOver", B, S, 204, 102, 51},
        BlendCase{"destinationIn", B, S, 204, 102, 51},
        BlendCase{"destinationOut", B, S, 255, 255, 255},
        BlendCase{"destinationAtop", B, S, 204, 102, 51}, BlendCase{"xor", B, S, 255, 255, 255},
        BlendCase{"plusDarker", B, S, 0, 0, 26}, BlendCase{"plusLighter", B, S, 255, 255, 255}),
    [](const auto& info) { return std::string(info.param.mode); });

TEST(CanvasBlendLayer, AClearingModeStopsAtTheCanvas) {
    // "clear" empties the canvas's own layer; the host behind it still shows.
    const auto shot =
        testing::shootCanvas(R"([{"type":"fill","fill":"#ff0000","blendMode":"clear"}])", 100, 100,
                             R"(,"backgroundColor":"#0000ff")");
    EXPECT_TRUE(testing::near(shot.at(50, 50), 255, 255, 255));
}

TEST(CanvasBlendLayer, PerPixelModesKeepTheCommandsOpacity) {
    // Half a red source on grey: the colour mode's result mixed half with the grey.
    const auto shot = testing::shootCanvas(
        R"([{"type":"fill","fill":"#808080"},
            {"type":"rect","x":0,"y":0,"width":100,"height":100,"fill":"#ff0000",
             "blendMode":"color","opacity":0.5}])");
    EXPECT_TRUE(testing::near(shot.at(50, 50), 192, 100, 100, 14));
}

}  // namespace
}  // namespace zuv::ui
