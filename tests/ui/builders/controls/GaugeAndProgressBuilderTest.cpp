// "Gauge" and "ProgressView" nodes: values passed on, label views from
// slots or texts, exact gauge style names, tints, determinate or not.

#include <gtest/gtest.h>

#include <optional>

#include "ui/builders/controls/HostedTree.h"
#include "ui/builders/text/FindView.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {
namespace {

using kit::SlotName;
using kit::ViewKind;

kit::View built(const std::string& json) {
    testing::Events events;
    ::testing::internal::CaptureStdout();
    kit::View view = testing::render(json, events);
    ::testing::internal::GetCapturedStdout();
    return view;
}

// The slot's text, "<view id>" for a child view, or nothing.
std::optional<std::string> slotText(const kit::ViewData& gauge, SlotName name) {
    const kit::View* slot = gauge.slot(name);
    if (!slot) return std::nullopt;
    if (slot->kind() == ViewKind::Text) return slot->data().as<kit::TextContent>().runs.at(0).text;
    return "<" + slot->id() + ">";
}

TEST(GaugeBuilder, LabelsComeFromSlotChildrenElseFromTexts) {
    struct Case {
        const char* node;
        std::optional<std::string> label, current, minimum, maximum;
    };
    const Case cases[] = {
        {R"({"id":"g","type":"Gauge"})", {}, {}, {}, {}},
        {R"({"id":"g","type":"Gauge","props":{"label":"","currentValueLabel":""}})",
         {},
         "",
         {},
         {}},
        {R"({"id":"g","type":"Gauge","props":{"label":"CPU","currentValueLabel":"40%",
            "minValueLabel":"0","maxValueLabel":"100"}})",
         "CPU", "40%", "0", "100"},
        {R"({"id":"g","type":"Gauge","props":{"label":"CPU","minValueLabel":"0"},"children":[
            {"id":"a","type":"Divider","slot":"label"},{"id":"b","type":"Divider","slot":"minValue"},
            {"id":"c","type":"Divider","slot":"minValue"},{"id":"d","type":"Divider","slot":"Label"},
            {"id":"e","type":"Divider","slot":"other"},{"id":"f","type":"Divider"}]})",
         "<a>",
         {},
         "<b>",
         {}},
        {R"({"id":"g","type":"Gauge","props":{"label":"CPU"},"children":[
            {"id":"d","type":"Divider","slot":"Label"}]})",
         "CPU",
         {},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const kit::View view = built(c.node);
        const kit::ViewData& gauge = testing::firstOfKind(view, ViewKind::Gauge);
        EXPECT_EQ(slotText(gauge, SlotName::Label), c.label);
        EXPECT_EQ(slotText(gauge, SlotName::CurrentValueLabel), c.current);
        EXPECT_EQ(slotText(gauge, SlotName::MinimumValueLabel), c.minimum);
        EXPECT_EQ(slotText(gauge, SlotName::MaximumValueLabel), c.maximum);
        EXPECT_EQ(gauge.children.size(), 0u);  // unslotted children are not shown
    }
}

TEST(GaugeBuilder, ValueAndBoundsDefaultAndPassUnclamped) {
    const kit::View bare = built(R"({"id":"g","type":"Gauge"})");
    const auto& none = testing::firstOfKind(bare, ViewKind::Gauge).as<kit::GaugeContent>();
    EXPECT_EQ(none.value, 0);
    EXPECT_EQ(none.minimum, 0);
    EXPECT_EQ(none.maximum, 1);
    const kit::View over = built(
        R"({"id":"g","type":"Gauge","props":{"value":150.0,"minValue":10.0,"maxValue":100.0}})");
    const auto& content = testing::firstOfKind(over, ViewKind::Gauge).as<kit::GaugeContent>();
    EXPECT_EQ(content.value, 150);
    EXPECT_EQ(content.minimum, 10);
    EXPECT_EQ(content.maximum, 100);
}

TEST(GaugeBuilder, StyleNamesMatchExactlyAndTheTintIsOutside) {
    struct Case {
        const char* style;  // null: absent
        kit::GaugeStyle expected;
    };
    const Case cases[] = {
        {nullptr, kit::GaugeStyle::Automatic},
        {"automatic", kit::GaugeStyle::Automatic},
        {"linearCapacity", kit::GaugeStyle::LinearCapacity},
        {"circularCapacity", kit::GaugeStyle::AccessoryCircularCapacity},
        {"accessoryLinear", kit::GaugeStyle::AccessoryLinear},
        {"accessoryLinearCapacity", kit::GaugeStyle::AccessoryLinearCapacity},
        {"accessoryCircular", kit::GaugeStyle::AccessoryCircular},
        {"accessoryCircularCapacity", kit::GaugeStyle::AccessoryCircularCapacity},
        {"AccessoryCircular", kit::GaugeStyle::Automatic},
        {"linearcapacity", kit::GaugeStyle::Automatic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style ? c.style : "(absent)");
        const std::string style =
            c.style ? std::string(R"(,"gaugeStyle":")") + c.style + "\"" : std::string();
        const kit::View view =
            built(R"({"id":"g","type":"Gauge","props":{"value":0.5)" + style + "}}");
        ASSERT_EQ(view.kind(), ViewKind::Environment);
        EXPECT_EQ(view.data().as<kit::EnvironmentWrapper>().patch.controls.gauge, c.expected);
        EXPECT_EQ(view.data().content().kind(), ViewKind::Gauge);
    }
    const kit::View tinted = built(R"({"id":"g","type":"Gauge","props":{"tint":"orange"}})");
    ASSERT_EQ(tinted.kind(), ViewKind::Environment);
    EXPECT_EQ(tinted.data().as<kit::EnvironmentWrapper>().patch.tint, zuvColor("orange"));
    EXPECT_EQ(tinted.data().content().data().as<kit::EnvironmentWrapper>().patch.tint,
              std::nullopt);
}

class GaugeEvents : public testing::HostedTree {};

TEST_F(GaugeEvents, ASlotChildReportsUnderItsOwnId) {
    show(R"({"id":"g","type":"Gauge","children":[{"id":"b","type":"Button","slot":"label",
        "props":{"label":"Reset"}}]})");
    ASSERT_TRUE(host.click("b"));
    EXPECT_EQ(events, (testing::Events{"b tap"}));
}

TEST(ProgressBuilder, FourFormsByProgressAndLabel) {
    struct Case {
        const char* props;
        std::optional<double> value;
        const char* label;
    };
    const Case cases[] = {
        {R"({})", {}, ""},
        {R"({"label":"Loading"})", {}, "Loading"},
        {R"({"progress":0.5,"label":"Half"})", 0.5, "Half"},
        {R"({"progress":1.5})", 1.5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.props);
        const kit::View view =
            built(std::string(R"({"id":"p","type":"ProgressView","props":)") + c.props + "}");
        ASSERT_EQ(view.kind(), ViewKind::Progress);
        const auto& content = view.data().as<kit::ProgressContent>();
        EXPECT_EQ(content.value, c.value);
        EXPECT_EQ(content.label, c.label);
    }
}

TEST(ProgressBuilder, StylesAreLayersAroundIt) {
    const kit::View view = built(R"({"id":"p","type":"ProgressView","props":{"progress":0.3,
        "progressStyles":{"style":"CIRCULAR","tint":"green"}}})");
    ASSERT_EQ(view.kind(), ViewKind::Environment);
    EXPECT_EQ(view.data().as<kit::EnvironmentWrapper>().patch.tint, zuvColor("green"));
    const kit::View& inner = view.data().content();
    ASSERT_EQ(inner.kind(), ViewKind::Environment);
    EXPECT_EQ(inner.data().as<kit::EnvironmentWrapper>().patch.controls.progress,
              kit::ProgressStyle::Circular);
    EXPECT_EQ(inner.data().content().kind(), ViewKind::Progress);
}

class ProgressHosted : public testing::HostedTree {};

TEST_F(ProgressHosted, DroppingTheProgressMakesItIndeterminate) {
    show(R"({"id":"p","type":"ProgressView","props":{"progress":0.4}})");
    EXPECT_EQ(live("p", ViewKind::Progress)->view.data().as<kit::ProgressContent>().value, 0.4);
    show(R"({"id":"p","type":"ProgressView"})");
    EXPECT_EQ(live("p", ViewKind::Progress)->view.data().as<kit::ProgressContent>().value,
              std::nullopt);
}

}  // namespace
}  // namespace zuv::ui
