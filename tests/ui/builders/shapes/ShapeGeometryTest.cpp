// Corners and outlines of rectangles, arcs of trimmed circles, and the
// properties that ellipses and capsules pass over.

#include <gtest/gtest.h>

#include "ui/builders/shapes/PixelProbe.h"

namespace zuv::ui {
namespace {

using testing::Spot;
using testing::Tone;

constexpr const char* kRedFill = R"([{"type":"fill","args":{"color":"red"}}])";

struct GeometryCase {
    const char* name;
    const char* type;
    const char* props;
    const char* modifiers;
    std::vector<Spot> spots;
};

std::string nodeJson(const GeometryCase& c) {
    return std::string(R"({"id":"s","type":")") + c.type + R"(","props":)" + c.props +
           R"(,"modifiers":)" + c.modifiers + "}";
}

void check(const GeometryCase& c, QSizeF size) {
    SCOPED_TRACE(c.name);
    testing::expectTones(testing::renderNodeImage(nodeJson(c), size), c.spots);
}

TEST(ShapeGeometry, RectangleCornersAndOutlines) {
    // 100 × 60; corner probes one point in from each corner.
    const GeometryCase cases[] = {
        {"a rounded rectangle without radii is square",
         "RoundedRectangle",
         "{}",
         kRedFill,
         {{{1, 1}, Tone::Red}, {{99, 59}, Tone::Red}}},
        {"one radius rounds all four corners",
         "Rectangle",
         R"({"cornerRadius":8.0})",
         kRedFill,
         {{{1, 1}, Tone::Clear},
          {{99, 1}, Tone::Clear},
          {{1, 59}, Tone::Clear},
          {{99, 59}, Tone::Clear},
          {{50, 1}, Tone::Red}}},
        {"per-corner radii win over one radius",
         "RoundedRectangle",
         R"({"cornerRadius":20.0,"cornerRadii":{"topLeading":10.0,"topTrailing":0.0,
             "bottomLeading":0.0,"bottomTrailing":10.0}})",
         kRedFill,
         {{{1, 1}, Tone::Clear},
          {{99, 1}, Tone::Red},
          {{1, 59}, Tone::Red},
          {{99, 59}, Tone::Clear}}},
        {"an outline one point wide by default",
         "Rectangle",
         R"({"stroke":"blue"})",
         kRedFill,
         {{{50, 0.2}, Tone::Blue}, {{50, 2}, Tone::Red}, {{0.2, 30}, Tone::Blue}}},
        {"a wide outline straddles the edge",
         "Rectangle",
         R"({"stroke":"blue","strokeWidth":8.0})",
         kRedFill,
         {{{50, 3}, Tone::Blue}, {{50, 6}, Tone::Red}, {{97, 30}, Tone::Blue}}},
        {"a width without a colour draws no outline",
         "Rectangle",
         R"({"strokeWidth":5.0})",
         kRedFill,
         {{{50, 1}, Tone::Red}, {{1, 30}, Tone::Red}}},
        {"an empty colour outlines in the default colour",
         "Rectangle",
         R"({"stroke":"","strokeWidth":4.0})",
         kRedFill,
         {{{50, 1}, Tone::Dark}}},
        {"a width of 0 draws nothing",
         "Rectangle",
         R"({"stroke":"blue","strokeWidth":0.0})",
         kRedFill,
         {{{50, 0.2}, Tone::Red}, {{0.2, 30}, Tone::Red}}},
        {"a negative width draws nothing",
         "Rectangle",
         R"({"stroke":"blue","strokeWidth":-3.0})",
         kRedFill,
         {{{50, 0.2}, Tone::Red}}},
        {"an outline on uneven corners follows them",
         "Rectangle",
         R"({"stroke":"blue","strokeWidth":2.0,"cornerRadii":{"topLeading":18.0,
             "topTrailing":0.0,"bottomLeading":0.0,"bottomTrailing":18.0}})",
         kRedFill,
         {{{1, 1}, Tone::Clear},
          {{99, 0.5}, Tone::Blue},
          {{50, 30}, Tone::Red},
          {{99, 59}, Tone::Clear}}},
        {"ellipses pass over rectangle and circle properties",
         "Ellipse",
         R"({"cornerRadius":8.0,"stroke":"blue","strokeWidth":6.0,"trimFrom":0.0,
             "trimTo":0.5,"rotation":90.0})",
         kRedFill,
         {{{1, 1}, Tone::Clear}, {{50, 2}, Tone::Red}, {{50, 30}, Tone::Red}}},
        {"capsules too",
         "Capsule",
         R"({"cornerRadii":{"topLeading":0.0,"topTrailing":0.0,"bottomLeading":0.0,
             "bottomTrailing":0.0},"stroke":"blue","trimTo":0.25})",
         kRedFill,
         {{{1, 1}, Tone::Clear}, {{50, 1}, Tone::Red}, {{1, 30}, Tone::Red}}},
    };
    for (const GeometryCase& c : cases) check(c, {100, 60});
}

// Points just inside the outline of the circle about (50, 50), by degrees clockwise from the top.
QPointF onCircle(double degreesFromTop) {
    const double a = (degreesFromTop - 90) * 3.141592653589793 / 180;
    return {50 + 49.8 * std::cos(a), 50 + 49.8 * std::sin(a)};
}

TEST(ShapeGeometry, TrimmedCirclesAreArcsInTheForegroundColour) {
    const GeometryCase cases[] = {
        {"three quarters from the top, clockwise",
         "Circle",
         R"({"trimFrom":0.0,"trimTo":0.75})",
         kRedFill,
         {{onCircle(90), Tone::Red},
          {onCircle(180), Tone::Red},
          {onCircle(260), Tone::Red},
          {onCircle(315), Tone::Clear},
          {{50, 50}, Tone::Clear}}},
        {"a rotation moves the start to the trailing side",
         "Circle",
         R"({"trimFrom":0.0,"trimTo":0.75,"rotation":90.0})",
         kRedFill,
         {{onCircle(45), Tone::Clear}, {onCircle(135), Tone::Red}, {onCircle(315), Tone::Red}}},
        {"the foreground colour comes from any modifier",
         "Circle",
         R"({"trimFrom":0.25,"trimTo":0.5})",
         R"([{"type":"foregroundColor","args":{"color":"blue"}}])",
         {{onCircle(135), Tone::Blue}, {onCircle(45), Tone::Clear}, {onCircle(225), Tone::Clear}}},
        {"outline properties are not read for arcs",
         "Circle",
         R"({"trimTo":0.5,"stroke":"green","strokeWidth":9.0})",
         kRedFill,
         {{onCircle(90), Tone::Red},
          {QPointF(50, 50) + (onCircle(90) - QPointF(50, 50)) * 0.9, Tone::Clear}}},
        {"an explicit full trim is the filled circle",
         "Circle",
         R"({"trimFrom":0.0,"trimTo":1.0})",
         kRedFill,
         {{{50, 50}, Tone::Red}, {{2, 2}, Tone::Clear}}},
        {"a hair short of full is an arc",
         "Circle",
         R"({"trimTo":0.999})",
         kRedFill,
         {{{50, 50}, Tone::Clear}, {onCircle(180), Tone::Red}}},
    };
    for (const GeometryCase& c : cases) check(c, {100, 100});
}

TEST(ShapeGeometry, ARotatedCircleTurnsItsGradient) {
    const char* gradient = R"([{"type":"fill","args":{"gradientType":"LinearGradient",
        "colors":["red","blue"]}}])";
    const GeometryCase turned{"turned by 45 degrees",
                              "Circle",
                              R"({"rotation":45.0})",
                              gradient,
                              {{onCircle(45) * 0.9 + QPointF(5, 5), Tone::Red},
                               {onCircle(225) * 0.9 + QPointF(5, 5), Tone::Blue}}};
    check(turned, {100, 100});
    const QImage image = testing::renderNodeImage(nodeJson(turned), {100, 100});
    // Across the turned gradient both ends of the other diagonal mix the same.
    const QColor a = testing::colorAt(image, onCircle(315) * 0.9 + QPointF(5, 5));
    const QColor b = testing::colorAt(image, onCircle(135) * 0.9 + QPointF(5, 5));
    EXPECT_NEAR(a.red(), b.red(), 12);
    EXPECT_NEAR(a.blue(), b.blue(), 12);
}

}  // namespace
}  // namespace zuv::ui
