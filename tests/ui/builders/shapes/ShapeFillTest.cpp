// Which "fill" modifier fills a shape: the first one's gradient when it names
// a kind exactly, else the first colour, else nothing visible.

#include <gtest/gtest.h>

#include "ui/builders/shapes/PixelProbe.h"

namespace zuv::ui {
namespace {

using testing::Spot;
using testing::Tone;

struct FillCase {
    const char* name;
    const char* modifiers;
    Tone top;
    Tone bottom;
};

TEST(ShapeFill, TheFirstFillModifierDecides) {
    const FillCase cases[] = {
        {"no modifiers", "[]", Tone::Clear, Tone::Clear},
        {"first colour wins", R"([{"type":"fill","args":{"color":"red"}},
            {"type":"fill","args":{"color":"blue"}}])",
         Tone::Red, Tone::Red},
        {"a fill without colour is passed over", R"([{"type":"fill","args":{}},
            {"type":"fill","args":{"color":"blue"}}])",
         Tone::Blue, Tone::Blue},
        {"a gradient ignores the colour", R"([{"type":"fill","args":{
            "gradientType":"LinearGradient","colors":["red","blue"],"color":"green"}}])",
         Tone::Red, Tone::Blue},
        {"a gradient without colours is clear", R"([{"type":"fill","args":{
            "gradientType":"RadialGradient","color":"green"}}])",
         Tone::Clear, Tone::Clear},
        {"kind names match exactly", R"([{"type":"fill","args":{
            "gradientType":"lineargradient","colors":["red","blue"],"color":"green"}}])",
         Tone::Green, Tone::Green},
        {"an unknown kind alone is clear", R"([{"type":"fill","args":{"gradientType":"Plaid"}}])",
         Tone::Clear, Tone::Clear},
        {"only the first fill is asked for a gradient", R"([
            {"type":"fill","args":{"gradientType":"Plaid"}},
            {"type":"fill","args":{"gradientType":"LinearGradient","colors":["red","blue"]}}])",
         Tone::Clear, Tone::Clear},
        {"then the first colour", R"([
            {"type":"fill","args":{"gradientType":"Plaid"}},
            {"type":"fill","args":{"gradientType":"LinearGradient","colors":["red"],
             "color":"green"}}])",
         Tone::Green, Tone::Green},
        {"stops in the arguments are not read", R"([{"type":"fill","args":{
            "gradientType":"LinearGradient","stops":[[0.0,1.0]]}}])",
         Tone::Clear, Tone::Clear},
    };
    for (const char* type : {"Rectangle", "RoundedRectangle", "Ellipse", "Capsule", "Circle"}) {
        for (const FillCase& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.name);
            const std::string json = std::string(R"({"id":"s","type":")") + type +
                                     R"(","modifiers":)" + c.modifiers + "}";
            const QImage image = testing::renderNodeImage(json, {60, 60});
            testing::expectTones(image, {{{30, 6}, c.top}, {{30, 54}, c.bottom}});
        }
    }
}

TEST(ShapeFill, AnInvisibleShapeStillTakesItsPlace) {
    testing::Events events;
    const auto view = testing::render(
        R"({"id":"row","type":"HStack","props":{"spacing":0.0},"children":[
            {"id":"a","type":"Rectangle","modifiers":[{"type":"frame","args":{"width":30.0}}]},
            {"id":"b","type":"Rectangle","modifiers":[{"type":"fill","args":{"color":"red"}}]}]})",
        events);
    const QImage image = kit::renderToImage(view, {90, 20}, {}, testing::kProbeScale);
    testing::expectTones(image, {{{15, 10}, Tone::Clear}, {{60, 10}, Tone::Red}});
}

// Each kind from a fill modifier, probed where its parameters put the colours.
TEST(ShapeFill, EachGradientKindFillsAShape) {
    struct KindCase {
        const char* args;
        std::vector<Spot> spots;
    };
    const KindCase cases[] = {
        {R"("gradientType":"LinearGradient","colors":["red","blue"],
            "startPoint":[0.0,0.5],"endPoint":[1.0,0.5])",
         {{{4, 50}, Tone::Red}, {{96, 50}, Tone::Blue}}},
        {R"("gradientType":"RadialGradient","colors":["red","blue"],"endRadius":40.0)",
         {{{50, 50}, Tone::Red}, {{50, 95}, Tone::Blue}, {{5, 50}, Tone::Blue}}},
        {R"("gradientType":"AngularGradient","colors":["red","blue"],
            "startAngle":0.0,"endAngle":180.0)",
         {{{90, 52}, Tone::Red},
          {{10, 52}, Tone::Blue},
          {{30, 12}, Tone::Blue},
          {{70, 12}, Tone::Red}}},
        {R"("gradientType":"EllipticalGradient","colors":["red","blue"],
            "center":[0.25,0.5],"endRadiusFraction":0.25)",
         {{{25, 50}, Tone::Red}, {{90, 50}, Tone::Blue}}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.args);
        const std::string json =
            std::string(R"({"id":"s","type":"Rectangle","modifiers":[{"type":"fill","args":{)") +
            c.args + "}}]}";
        testing::expectTones(testing::renderNodeImage(json, {100, 100}), c.spots);
    }
}

}  // namespace
}  // namespace zuv::ui
