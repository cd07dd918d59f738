// Numbers a driver can send that no view can use (NaN, infinities, huge or
// negative lengths) are settled before they reach the kit: absent, a
// default, bounded, or, for a slider without a usable range, no slider.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "support/MsgpackBuilder.h"
#include "ui/UiTestSupport.h"

namespace zuv::ui {
namespace {

using zuv::testing::Mp;

const double kNaN = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

std::string dumpOf(const Mp& node) {
    const ViewNode read = zuv::testing::readAs<ViewNode>(node);
    return DynamicView(read, EventCallback{}).body().dump();
}

Mp nodeWith(const char* type, std::initializer_list<std::pair<std::string_view, Mp>> props) {
    return Mp::map({{"id", "n"}, {"type", type}, {"props", Mp::map(props)}});
}

struct HostileCase {
    const char* name;
    Mp node;
    const char* dump;
};

const HostileCase kCases[] = {
    {"SliderWithANaNMinimumShowsNothing", nodeWith("Slider", {{"minValue", kNaN}}), "Empty #n\n"},
    {"SliderWithAnInfiniteMaximumShowsNothing", nodeWith("Slider", {{"maxValue", kInf}}),
     "Empty #n\n"},
    {"SliderStepThatIsNoNumberIsContinuous", nodeWith("Slider", {{"step", kNaN}}),
     "Environment #n\n  Slider value=0 range=0...1\n"},
    {"SliderValueThatIsNoNumberStartsAtTheLowerEnd",
     nodeWith("Slider", {{"value", kNaN}, {"minValue", 2.0}, {"maxValue", 4.0}}),
     "Environment #n\n  Slider value=2 range=2...4\n"},
    {"StackSpacingThatIsNoNumberIsAbsent", nodeWith("VStack", {{"spacing", kNaN}}),
     "VStack #n alignment=center\n"},
    {"HugeSpacingIsBounded", nodeWith("HStack", {{"spacing", 1e300}}),
     "HStack #n alignment=center spacing=1e+05\n"},
    {"InfiniteSpacerLengthIsAbsent", nodeWith("Spacer", {{"minLength", kInf}}), "Spacer #n\n"},
    {"GradientGeometryThatIsNoNumberTakesTheDefaults",
     nodeWith("RadialGradient",
              {{"center", Mp::list({kNaN, 0.25})}, {"startRadius", kNaN}, {"endRadius", -kInf}}),
     "Gradient #n radial center=(0.5,0.25) startRadius=0 endRadius=100 stops=[clear@0]\n"},
    {"AngleThatIsNoNumberTakesTheDefault",
     nodeWith("AngularGradient", {{"startAngle", kInf}, {"endAngle", kNaN}}),
     "Gradient #n angular center=(0.5,0.5) startAngle=0 endAngle=6.283185307179586 "
     "stops=[clear@0]\n"},
    {"GridItemsThatAreNoNumbersTakeTheirDefaults",
     nodeWith("LazyVGrid",
              {{"columns", Mp::list({Mp::map({{"size", "adaptive"},
                                              {"value", kNaN},
                                              {"maximum", kNaN},
                                              {"spacing", -kInf}}),
                                     Mp::map({{"size", "fixed"}, {"value", 1e300}})})}}),
     "LazyVGrid #n items=[adaptive(min=80 max=inf),fixed(length=1e+05)] alignment=center\n"},
};

class HostileNumbers : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileNumbers, AreSettledBeforeTheKit) {
    EXPECT_EQ(dumpOf(GetParam().node), GetParam().dump);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileNumbers, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostileCounts, AThousandColumnsAtMost) {
    std::string columns;
    wire::WireWriter out;
    out.arrayHeader(5000);
    for (int i = 0; i < 5000; ++i) out.mapHeader(0);
    const Mp node = nodeWith("LazyVGrid", {{"columns", Mp::raw(out.take())}});
    const ViewNode read = zuv::testing::readAs<ViewNode>(node);
    const auto view = DynamicView(read, EventCallback{}).body();
    EXPECT_EQ(view.data().as<kit::LazyGridContent>().items.size(), 1000u);
}

}  // namespace
}  // namespace zuv::ui
