// The four gradient view types: colours from stops or colours, kind
// parameters from the node's own properties.

#include <gtest/gtest.h>

#include "ui/builders/shapes/PixelProbe.h"

namespace zuv::ui {
namespace {

using testing::Spot;
using testing::Tone;

struct GradientCase {
    const char* type;
    const char* props;
    std::vector<Spot> spots;  // on a 100 × 100 view
};

TEST(GradientView, ColoursAndParametersFromTheNode) {
    const GradientCase cases[] = {
        {"LinearGradient",
         R"({"stops":[[0,"red"],[1,"blue"]],"colors":["green"]})",
         {{{50, 3}, Tone::Red}, {{50, 97}, Tone::Blue}}},
        {"LinearGradient",
         R"({"stops":[],"colors":["red","blue"]})",
         {{{50, 3}, Tone::Clear}, {{50, 97}, Tone::Clear}}},
        {"LinearGradient",
         R"({"stops":[[1,"blue"],[0,"red"]]})",
         {{{50, 3}, Tone::Red}, {{50, 97}, Tone::Blue}}},
        {"LinearGradient",
         R"({"stops":[[-2.5,"red"],[7,"blue"]]})",
         {{{50, 3}, Tone::Red}, {{50, 97}, Tone::Blue}}},
        {"LinearGradient", "{}", {{{50, 3}, Tone::Clear}, {{50, 97}, Tone::Clear}}},
        {"LinearGradient",
         R"({"colors":["red","blue"],"startPoint":[0.0]})",
         {{{50, 3}, Tone::Red}, {{50, 97}, Tone::Blue}}},
        {"LinearGradient",
         R"({"colors":["red","blue"],"startPoint":[0.0,0.0,9.0],"endPoint":[1.0,0.0]})",
         {{{3, 50}, Tone::Red}, {{97, 50}, Tone::Blue}}},
        {"RadialGradient",
         R"({"colors":["red","blue"],"center":[0.0,0.0],"endRadius":50.0})",
         {{{2, 2}, Tone::Red}, {{60, 60}, Tone::Blue}}},
        {"AngularGradient",
         R"({"colors":["red","blue"],"startAngle":90.0})",
         {{{45, 95}, Tone::Red}, {{95, 45}, Tone::Blue}}},
        // Round the bottom from three o'clock to nine; of the top left out,
        // the half after the end keeps blue and the half before the start red.
        {"AngularGradient",
         R"({"colors":["red","blue"],"endAngle":180.0})",
         {{{20, 10}, Tone::Blue},
          {{80, 10}, Tone::Red},
          {{95, 55}, Tone::Red},
          {{5, 55}, Tone::Blue}}},
        {"EllipticalGradient",
         R"({"colors":["red","blue"],"endRadiusFraction":0.25})",
         {{{50, 50}, Tone::Red}, {{50, 80}, Tone::Blue}, {{80, 50}, Tone::Blue}}},
    };
    for (const GradientCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.props);
        const std::string json =
            std::string(R"({"id":"g","type":")") + c.type + R"(","props":)" + c.props + "}";
        testing::expectTones(testing::renderNodeImage(json, {100, 100}), c.spots);
    }
}

TEST(GradientView, RadialRadiiArePointsAndEllipticalOnesFractions) {
    // The radial default ends at 100 points whatever the size; the elliptical
    // default ends at half the view.
    const QImage radial = testing::renderNodeImage(
        R"({"id":"g","type":"RadialGradient","props":{"colors":["red","blue"]}})", {400, 400});
    testing::expectTones(radial, {{{200, 200}, Tone::Red}, {{200, 280}, Tone::Blue}});
    const QImage elliptical = testing::renderNodeImage(
        R"({"id":"g","type":"EllipticalGradient","props":{"colors":["red","blue"]}})", {400, 400});
    EXPECT_NE(testing::toneOf(testing::colorAt(elliptical, {200, 280})), Tone::Blue);
}

TEST(GradientView, ColourOpacitiesCarryIntoTheStops) {
    const QImage image = testing::renderNodeImage(
        R"({"id":"g","type":"LinearGradient","props":{"colors":["red:0.5","blue"]}})", {100, 100});
    const QColor top = testing::colorAt(image, {50, 0.1});
    const QColor bottom = testing::colorAt(image, {50, 99.9});
    EXPECT_NEAR(top.alpha(), 128, 6);
    EXPECT_EQ(bottom.alpha(), 255);
}

}  // namespace
}  // namespace zuv::ui
