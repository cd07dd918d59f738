// Every one of the 61 view types reaches its own row: the inline types build
// their kit views here, the builder types show nothing until their builders
// come, never a stand-in.

#include <gtest/gtest.h>

#include <string>

#include "protocol/ViewNodeType.h"
#include "ui/UiTestSupport.h"

#include "kit/Description.h"

namespace zuv::ui {
namespace {

using kit::ViewKind;

struct TypeRow {
    const char* type;
    ViewKind kind;  // of the bare node's whole view
};

// Stateful controls carry their style layer even without styles.
constexpr TypeRow kRows[] = {
    {"VStack", ViewKind::VStack},
    {"HStack", ViewKind::HStack},
    {"ZStack", ViewKind::ZStack},
    {"Spacer", ViewKind::Spacer},
    {"Divider", ViewKind::Divider},
    {"Grid", ViewKind::Grid},
    {"GridRow", ViewKind::GridRow},
    {"LazyVGrid", ViewKind::LazyVGrid},
    {"LazyHGrid", ViewKind::LazyHGrid},
    {"Text", ViewKind::Text},
    {"TextField", ViewKind::Environment},
    {"SecureField", ViewKind::Environment},
    {"TextEditor", ViewKind::TextEditor},
    {"Button", ViewKind::Button},
    {"Toggle", ViewKind::Environment},
    {"Slider", ViewKind::Environment},
    {"Picker", ViewKind::Environment},
    {"DatePicker", ViewKind::Text},
    {"Stepper", ViewKind::Text},
    {"ColorPicker", ViewKind::Text},
    {"Gauge", ViewKind::Environment},
    {"ShareLink", ViewKind::Button},
    {"ProgressView", ViewKind::Progress},
    {"Label", ViewKind::Label},
    {"Link", ViewKind::Text},
    {"Image", ViewKind::Group},
    {"Video", ViewKind::ZStack},
    {"Markdown", ViewKind::FlexibleFrame},
    {"Table", ViewKind::Table},
    {"Shape", ViewKind::Empty},
    {"Rectangle", ViewKind::Shape},
    {"RoundedRectangle", ViewKind::Shape},
    {"Circle", ViewKind::Shape},
    {"Ellipse", ViewKind::Shape},
    {"Capsule", ViewKind::Shape},
    {"LinearGradient", ViewKind::Gradient},
    {"RadialGradient", ViewKind::Gradient},
    {"AngularGradient", ViewKind::Gradient},
    {"EllipticalGradient", ViewKind::Gradient},
    {"VisualEffectBlur", ViewKind::VisualEffect},
    {"List", ViewKind::List},
    {"ScrollView", ViewKind::ScrollView},
    {"ForEach", ViewKind::Group},
    {"Section", ViewKind::Section},
    {"Group", ViewKind::Group},
    {"Form", ViewKind::Environment},
    {"NavigationStack", ViewKind::NavigationStack},
    {"NavigationLink", ViewKind::NavigationLink},
    {"DisclosureGroup", ViewKind::DisclosureGroup},
    {"Chart", ViewKind::Text},  // "Chart: No data"
    {"LineMark", ViewKind::Empty},
    {"BarMark", ViewKind::Empty},
    {"AreaMark", ViewKind::Empty},
    {"PointMark", ViewKind::Empty},
    {"RuleMark", ViewKind::Empty},
    {"RectMark", ViewKind::Empty},
    {"SectorMark", ViewKind::Empty},
    {"Map", ViewKind::Map},
    {"CameraPreview", ViewKind::CameraPreview},
    {"Canvas", ViewKind::FixedFrame},
    {"WebView", ViewKind::ZStack},
};
static_assert(std::size(kRows) == 61);

class ViewTypeDispatch : public ::testing::TestWithParam<TypeRow> {};

TEST_P(ViewTypeDispatch, TheBareNodeBuildsItsRow) {
    const TypeRow& row = GetParam();
    testing::Events events;
    const auto view =
        testing::render(std::string(R"({"id":"n","type":")") + row.type + R"("})", events);
    EXPECT_EQ(kit::kindName(view.kind()), kit::kindName(row.kind));
    EXPECT_EQ(view.id(), "n");
    EXPECT_TRUE(events.empty());
}

INSTANTIATE_TEST_SUITE_P(AllTypes, ViewTypeDispatch, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(ViewTypeDispatchTable, CoversTheTypesInTheirDeclaredOrder) {
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        EXPECT_EQ(view::nameOf(view::ViewType(i)), kRows[i].type);
    }
}

}  // namespace
}  // namespace zuv::ui
