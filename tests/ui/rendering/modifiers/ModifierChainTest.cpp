#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModifierTesting.h"
#include "kit/Views.h"
#include "ui/rendering/modifiers/ZuvModifierChain.h"

namespace zuv::ui {
namespace {

using testing::modifier;
using testing::Mp;

struct ChainCase {
    const char* name;
    std::vector<view::ViewModifier> modifiers;
    std::string dump;  // of the chain around Text "x"
};

std::string chainDump(const std::vector<view::ViewModifier>& modifiers) {
    return ZuvModifierChain::apply(kit::text("x"), modifiers).dump();
}

class ChainDumps : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainDumps, GiveTheirWrappers) {
    EXPECT_EQ(chainDump(GetParam().modifiers), GetParam().dump) << GetParam().name;
}

// clang-format off
const ChainCase kChainCases[] = {
    {"empty list", {},
     "Text \"x\"\n"},
    {"frame width and height", {modifier("frame", Mp::map({{"width", 100.0}, {"height", 50.0}}))},
     "FixedFrame width=100 height=50 alignment=center\n  FlexibleFrame maxWidth=100 maxHeight=50 alignment=center\n    Text \"x\"\n"},
    {"frame infinity", {modifier("frame", Mp::map({{"maxWidth", "infinity"}}))},
     "FixedFrame alignment=center\n  FlexibleFrame maxWidth=inf alignment=center\n    Text \"x\"\n"},
    {"frame width with infinity", {modifier("frame", Mp::map({{"width", 100.0}, {"maxWidth", "infinity"}}))},
     "FixedFrame alignment=center\n  FlexibleFrame maxWidth=inf alignment=center\n    Text \"x\"\n"},
    {"frame width with number text", {modifier("frame", Mp::map({{"width", 100.0}, {"maxWidth", "100"}}))},
     "FixedFrame alignment=center\n  FlexibleFrame maxWidth=100 alignment=center\n    Text \"x\"\n"},
    {"frame width with capital Infinity", {modifier("frame", Mp::map({{"width", 100.0}, {"maxHeight", "Infinity"}, {"height", 20.0}}))},
     "FixedFrame width=100 alignment=center\n  FlexibleFrame maxWidth=100 maxHeight=20 alignment=center\n    Text \"x\"\n"},
    {"frame minimum above width", {modifier("frame", Mp::map({{"minWidth", 300.0}, {"width", 100.0}}))},
     "FixedFrame width=100 alignment=center\n  FlexibleFrame minWidth=300 maxWidth=300 alignment=center\n    Text \"x\"\n"},
    {"frame without arguments", {modifier("frame")},
     "FixedFrame alignment=center\n  FlexibleFrame alignment=center\n    Text \"x\"\n"},
    {"frame hostile lengths", {modifier("frame", Mp::map({{"width", -5.0}, {"height", NAN}, {"minHeight", 1e300}}))},
     "FixedFrame width=0 alignment=center\n  FlexibleFrame maxWidth=0 minHeight=1e+05 alignment=center\n    Text \"x\"\n"},
    {"padding value wins", {modifier("padding", Mp::map({{"value", 8.0}, {"top", 20.0}}))},
     "Padding top=8 leading=8 bottom=8 trailing=8\n  Text \"x\"\n"},
    {"padding axes win over edges", {modifier("padding", Mp::map({{"vertical", 4.0}, {"leading", 10.0}}))},
     "Padding top=4 leading=0 bottom=4 trailing=0\n  Padding top=0 leading=0 bottom=0 trailing=0\n    Text \"x\"\n"},
    {"padding one edge", {modifier("padding", Mp::map({{"top", 5.0}}))},
     "Padding top=5 leading=0 bottom=0 trailing=0\n  Text \"x\"\n"},
    {"padding without arguments", {modifier("padding")},
     "Padding top=0 leading=0 bottom=0 trailing=0\n  Text \"x\"\n"},
    {"padding huge", {modifier("margin", Mp::map({{"value", 1e300}}))},
     "Padding top=1e+05 leading=1e+05 bottom=1e+05 trailing=1e+05\n  Text \"x\"\n"},
    {"background colour", {modifier("background", Mp::map({{"color", "red"}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Color rgb(1,0.23137254901960785,0.18823529411764706,1)\n"},
    {"background unknown gradient kind", {modifier("background", Mp::map({{"color", "red"}, {"gradientType", "linear"}}))},
     "Text \"x\"\n"},
    {"background linear without colours", {modifier("background", Mp::map({{"gradientType", "LinearGradient"}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Gradient linear start=(0.5,0) end=(0.5,1) stops=[clear@0]\n"},
    {"background linear", {modifier("background", Mp::map({{"gradientType", "LinearGradient"}, {"colors", Mp::list({"red", "blue"})}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Gradient linear start=(0.5,0) end=(0.5,1) stops=[rgb(1,0.23137254901960785,0.18823529411764706,1)@0,rgb(0,0.47843137254901963,1,1)@1]\n"},
    {"background radial short centre", {modifier("background", Mp::map({{"gradientType", "RadialGradient"}, {"colors", Mp::list({"white", "black"})}, {"center", Mp::list({0.2})}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Gradient radial center=(0.5,0.5) startRadius=0 endRadius=100 stops=[rgb(1,1,1,1)@0,rgb(0,0,0,1)@1]\n"},
    {"background angular", {modifier("background", Mp::map({{"gradientType", "AngularGradient"}, {"startAngle", 90.0}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Gradient angular center=(0.5,0.5) startAngle=1.5707963267948966 endAngle=6.283185307179586 stops=[clear@0]\n"},
    {"background elliptical stops only", {modifier("background", Mp::map({{"gradientType", "EllipticalGradient"}, {"stops", Mp::list({Mp::list({0.0, 1.0})})}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Gradient elliptical center=(0.5,0.5) startFraction=0 endFraction=0.5 stops=[clear@0]\n"},
    {"background colour with opacity", {modifier("background", Mp::map({{"color", "blue:0.5"}}))},
     "Background alignment=center\n  Text \"x\"\n  [layer] Color rgb(0,0.47843137254901963,1,0.5)\n"},
    {"foreground without colour", {modifier("foregroundColor")},
     "Text \"x\"\n"},
    {"foreground unknown name", {modifier("foregroundColor", Mp::map({{"color", "nonsense"}}))},
     "Environment foreground=primary\n  Text \"x\"\n"},
    {"font size and weight", {modifier("font", Mp::map({{"fontSize", 14.0}, {"fontWeight", "bold"}}))},
     "Environment font={system size=14 weight=bold}\n  Text \"x\"\n"},
    {"font weight alone", {modifier("font", Mp::map({{"fontWeight", "bold"}}))},
     "Text \"x\"\n"},
    {"font text style ignores size", {modifier("font", Mp::map({{"fontName", "HEADLINE"}, {"fontSize", 30.0}}))},
     "Environment font={headline}\n  Text \"x\"\n"},
    {"font unknown name", {modifier("font", Mp::map({{"fontName", "No Such Font"}, {"fontSize", 13.0}, {"fontWeight", "SemiBold"}}))},
     "Environment font={system size=13 weight=semibold}\n  Text \"x\"\n"},
    {"font unknown name without size", {modifier("font", Mp::map({{"fontName", "No Such Font"}}))},
     "Environment font={body}\n  Text \"x\"\n"},
    {"corner radius", {modifier("cornerRadius", Mp::map({{"value", 8.0}}))},
     "ClipShape roundedRectangle topLeading=8 topTrailing=8 bottomLeading=8 bottomTrailing=8 continuous\n  Text \"x\"\n"},
    {"corner radius reads value only", {modifier("cornerRadius", Mp::map({{"cornerRadius", 8.0}}))},
     "Text \"x\"\n"},
    {"corner radius hostile", {modifier("cornerRadius", Mp::map({{"value", -3.0}})), modifier("cornerRadius", Mp::map({{"value", INFINITY}}))},
     "ClipShape roundedRectangle topLeading=0 topTrailing=0 bottomLeading=0 bottomTrailing=0 continuous\n  ClipShape roundedRectangle topLeading=0 topTrailing=0 bottomLeading=0 bottomTrailing=0 continuous\n    Text \"x\"\n"},
    {"opacity unclamped", {modifier("opacity", Mp::map({{"opacity", 1.5}})), modifier("opacity", Mp::map({{"color", "red"}}))},
     "Opacity 1.5\n  Text \"x\"\n"},
    {"offset one axis", {modifier("offset", Mp::map({{"offsetX", 10.0}}))},
     "Offset x=10 y=0\n  Text \"x\"\n"},
    {"offset without arguments", {modifier("offset")},
     "Offset x=0 y=0\n  Text \"x\"\n"},
    {"clip circle any case", {modifier("clipShape", Mp::map({{"shape", "Circle"}}))},
     "ClipShape circle\n  Text \"x\"\n"},
    {"clip unknown shape", {modifier("clipShape", Mp::map({{"shape", "rectangle"}})), modifier("clipShape")},
     "Text \"x\"\n"},
    {"clip rounded default radius", {modifier("clipShape", Mp::map({{"shape", "roundedRectangle"}}))},
     "ClipShape roundedRectangle topLeading=10 topTrailing=10 bottomLeading=10 bottomTrailing=10 continuous\n  Text \"x\"\n"},
    {"clip rounded radius zero", {modifier("clipShape", Mp::map({{"shape", "ROUNDEDRECTANGLE"}, {"cornerRadius", 0.0}}))},
     "ClipShape roundedRectangle topLeading=0 topTrailing=0 bottomLeading=0 bottomTrailing=0 continuous\n  Text \"x\"\n"},
    {"shadow defaults", {modifier("shadow")},
     "Shadow color=rgb(0,0,0,0.2) radius=4 x=0 y=2\n  Text \"x\"\n"},
    {"shadow hard half red", {modifier("shadow", Mp::map({{"shadowColor", "red:0.5"}, {"shadowRadius", 0.0}}))},
     "Shadow color=rgb(1,0.23137254901960785,0.18823529411764706,0.5) radius=0 x=0 y=2\n  Text \"x\"\n"},
    {"shadow opaque black", {modifier("shadow", Mp::map({{"shadowColor", "black"}}))},
     "Shadow color=rgb(0,0,0,1) radius=4 x=0 y=2\n  Text \"x\"\n"},
    {"shadow huge blur", {modifier("shadow", Mp::map({{"shadowRadius", 1e9}, {"shadowX", -1e9}}))},
     "Shadow color=rgb(0,0,0,0.2) radius=100 x=-1e+05 y=2\n  Text \"x\"\n"},
    {"overlay without colour", {modifier("overlay", Mp::map({{"shape", "circle"}, {"lineWidth", 3.0}}))},
     "Text \"x\"\n"},
    {"overlay colour", {modifier("overlay", Mp::map({{"color", "blue"}}))},
     "Overlay alignment=center\n  Text \"x\"\n  [layer] Color rgb(0,0.47843137254901963,1,1)\n"},
    {"overlay unknown shape", {modifier("overlay", Mp::map({{"color", "blue"}, {"shape", "star"}}))},
     "Overlay alignment=center\n  Text \"x\"\n  [layer] Color rgb(0,0.47843137254901963,1,1)\n"},
    {"overlay capsule outline", {modifier("overlay", Mp::map({{"color", "blue"}, {"shape", "capsule"}}))},
     "Overlay alignment=center\n  Text \"x\"\n  [layer] Shape shape={capsule continuous} stroke=rgb(0,0.47843137254901963,1,1)/1\n"},
    {"border defaults", {modifier("border")},
     "Border color=rgb(0.5568627450980392,0.5568627450980392,0.5764705882352941,1) width=1\n  Text \"x\"\n"},
    {"border rounded", {modifier("border", Mp::map({{"borderColor", "green"}, {"borderWidth", 2.0}, {"shape", "roundedrectangle"}}))},
     "Overlay alignment=center\n  Text \"x\"\n  [layer] Shape shape={roundedRectangle topLeading=10 topTrailing=10 bottomLeading=10 bottomTrailing=10 continuous} stroke=rgb(0.20392156862745098,0.7803921568627451,0.34901960784313724,1)/2\n"},
    {"border unknown shape", {modifier("border", Mp::map({{"borderColor", "green"}, {"borderWidth", 2.0}, {"shape", "star"}}))},
     "Border color=rgb(0.20392156862745098,0.7803921568627451,0.34901960784313724,1) width=2\n  Text \"x\"\n"},
    {"border reads border colour only", {modifier("border", Mp::map({{"color", "red"}}))},
     "Border color=rgb(0.5568627450980392,0.5568627450980392,0.5764705882352941,1) width=1\n  Text \"x\"\n"},
    {"transition without names", {modifier("transition")},
     "Text \"x\"\n"},
    {"transition name any case", {modifier("transition", Mp::map({{"transitionType", "MoveTop"}}))},
     "Transition move(top)\n  Text \"x\"\n"},
    {"transition kind is exact", {modifier("transition", Mp::map({{"transitionConfigType", "Asymmetric"}, {"transitionInsertion", "scale"}}))},
     "Transition identity\n  Text \"x\"\n"},
    {"transition asymmetric defaults", {modifier("transition", Mp::map({{"transitionConfigType", "asymmetric"}}))},
     "Transition asymmetric(insertion: opacity, removal: opacity)\n  Text \"x\"\n"},
    {"transition combined", {modifier("transition", Mp::map({{"transitionConfigType", "combined"}, {"transitionList", Mp::list({"opacity", "scale"})}}))},
     "Transition combined(opacity, scale)\n  Text \"x\"\n"},
    {"transition combined empty", {modifier("transition", Mp::map({{"transitionConfigType", "combined"}, {"transitionList", Mp::list({})}}))},
     "Transition identity\n  Text \"x\"\n"},
    {"transition custom empty", {modifier("transition", Mp::map({{"transitionConfigType", "custom"}, {"customKeyframes", Mp::list({})}}))},
     "Transition opacity\n  Text \"x\"\n"},
    {"transition custom sorted", {modifier("transition", Mp::map({{"transitionConfigType", "custom"}, {"customKeyframes", Mp::list({Mp::map({{"progress", 1.0}, {"modifiers", Mp::map({{"opacity", 1.0}})}}), Mp::map({{"progress", NAN}}), Mp::map({{"progress", 0.0}, {"modifiers", Mp::map({{"opacity", 0.0}, {"blur", 1e6}})}})})}}))},
     "Transition keyframes(at=0 opacity=0 blur=100, at=1 opacity=1, at=nan)\n  Text \"x\"\n"},
    {"transition simple", {modifier("transition", Mp::map({{"transitionConfigType", "simple"}, {"transitionValue", "push"}}))},
     "Transition push(leading)\n  Text \"x\"\n"},
    {"content transition", {modifier("contentTransition", Mp::map({{"transitionType", "NumericTextDown"}})), modifier("contentTransition", Mp::map({{"transitionType", "wobble"}}))},
     "ContentTransition identity\n  ContentTransition numericTextDown\n    Text \"x\"\n"},
    {"blend modes", {modifier("blendMode", Mp::map({{"mode", "SoftLight"}})), modifier("blendMode", Mp::map({{"mode", "plusLighter"}})), modifier("blendMode")},
     "BlendMode normal\n  BlendMode softLight\n    Text \"x\"\n"},
    {"scale", {modifier("scale", Mp::map({{"scale", 0.0}})), modifier("scale", Mp::map({{"scale", 1e9}})), modifier("scale")},
     "Scale x=1000 y=1000 anchor=(0.5,0.5)\n  Scale x=0 y=0 anchor=(0.5,0.5)\n    Text \"x\"\n"},
    {"animation changes nothing", {modifier("animation", Mp::map({{"animationType", "spring"}}))},
     "Text \"x\"\n"},
    {"list order padding inside", {modifier("padding", Mp::map({{"value", 8.0}})), modifier("background", Mp::map({{"color", "red"}}))},
     "Background alignment=center\n  Padding top=8 leading=8 bottom=8 trailing=8\n    Text \"x\"\n  [layer] Color rgb(1,0.23137254901960785,0.18823529411764706,1)\n"},
    {"list order padding outside", {modifier("background", Mp::map({{"color", "red"}})), modifier("padding", Mp::map({{"value", 8.0}}))},
     "Padding top=8 leading=8 bottom=8 trailing=8\n  Background alignment=center\n    Text \"x\"\n    [layer] Color rgb(1,0.23137254901960785,0.18823529411764706,1)\n"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Modifiers, ChainDumps, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

TEST(ModifierChain, SameOperationUnderAnotherName) {
    const auto args = Mp::map({{"value", 12.0}, {"color", "blue"}});
    EXPECT_EQ(chainDump({modifier("margin", args)}), chainDump({modifier("padding", args)}));
    for (const char* name : {"fill", "stroke"}) {
        EXPECT_EQ(chainDump({modifier(name, args)}), chainDump({modifier("foregroundColor", args)}))
            << name;
    }
}

}  // namespace
}  // namespace zuv::ui
