// "Button" nodes: "tap" on every press unless disabled, the label chosen
// from children, symbol and title, the role and the styles' environment.

#include <gtest/gtest.h>

#include "ui/builders/controls/HostedTree.h"
#include "ui/builders/text/FindView.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {
namespace {

using kit::ViewKind;

class ButtonBuilder : public testing::HostedTree {};

TEST_F(ButtonBuilder, EveryPressTapsUnlessDisabled) {
    struct Case {
        const char* node;
        testing::Events events;
    };
    const Case cases[] = {
        {R"({"id":"b","type":"Button"})", {"b tap", "b tap"}},
        {R"({"id":"b","type":"Button","props":{"label":"Go","icon":"star",
            "buttonStyles":{"role":"destructive","style":"borderedProminent"}}})",
         {"b tap", "b tap"}},
        {R"({"id":"b","type":"Button","props":{"buttonStyles":{"disabled":false}}})",
         {"b tap", "b tap"}},
        {R"({"id":"b","type":"Button","props":{"label":"No","buttonStyles":{"disabled":true}}})",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        events.clear();
        show(c.node);
        ASSERT_TRUE(host.click("b"));
        ASSERT_TRUE(host.click("b"));
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ButtonBuilder, AChildsOwnEventsKeepTheChildsId) {
    show(R"({"id":"b","type":"Button","children":[{"id":"inner","type":"Toggle"}]})");
    ASSERT_TRUE(host.click("inner"));
    EXPECT_EQ(events, (testing::Events{"inner change:true"}));
}

kit::View built(const std::string& json) {
    testing::Events events;
    ::testing::internal::CaptureStdout();
    kit::View view = testing::render(json, events);
    ::testing::internal::GetCapturedStdout();
    return view;
}

TEST(ButtonLabels, ChildrenElseSymbolAndTitleElseTitle) {
    struct Case {
        const char* node;
        ViewKind labelKind;
        const char* labelText;  // the title text, when the label has one
    };
    const Case cases[] = {
        {R"({"id":"b","type":"Button"})", ViewKind::Text, ""},
        {R"({"id":"b","type":"Button","props":{"label":"Go"}})", ViewKind::Text, "Go"},
        {R"({"id":"b","type":"Button","props":{"icon":"star"}})", ViewKind::Label, ""},
        {R"({"id":"b","type":"Button","props":{"label":"Go","icon":"star"},"children":[]})",
         ViewKind::Label, "Go"},
        {R"({"id":"b","type":"Button","props":{"label":"Go","icon":"star"},
            "children":[{"id":"c","type":"Divider"}]})",
         ViewKind::Divider, nullptr},
        {R"({"id":"b","type":"Button","children":[{"id":"c","type":"Divider"},
            {"id":"d","type":"Spacer"}]})",
         ViewKind::HStack, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const kit::View view = built(c.node);
        const kit::View* label =
            testing::firstOfKind(view, ViewKind::Button).slot(kit::SlotName::Label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->kind(), c.labelKind);
        if (c.labelText) {
            const auto texts = testing::viewsOfKind(*label, ViewKind::Text);
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0]->as<kit::TextContent>().runs.at(0).text, c.labelText);
        }
        if (c.labelKind == ViewKind::Label) {
            EXPECT_EQ(
                testing::firstOfKind(*label, ViewKind::Image).as<kit::ImageContent>().symbolName,
                "star");
        }
    }
}

TEST(ButtonRoles, RoleWordsMatchInAnyCase) {
    struct Case {
        const char* styles;
        kit::ButtonRole role;
    };
    const Case cases[] = {
        {R"({"role":"DESTRUCTIVE"})", kit::ButtonRole::Destructive},
        {R"({"role":"Cancel"})", kit::ButtonRole::Cancel},
        {R"({"role":"ok"})", kit::ButtonRole::None},
        {R"({"style":"plain"})", kit::ButtonRole::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styles);
        const kit::View view = built(std::string(R"({"id":"b","type":"Button","props":{
            "buttonStyles":)") + c.styles +
                                     "}}");
        EXPECT_EQ(testing::firstOfKind(view, ViewKind::Button).as<kit::ButtonContent>().role,
                  c.role);
    }
}

TEST(ButtonStyles, OneLayerWithWhatTheWordsName) {
    using Patch = kit::EnvironmentPatch;
    struct Case {
        const char* styles;
        std::function<void(Patch&)> expect;
    };
    const Case cases[] = {
        {R"({})", [](Patch&) {}},
        {R"({"style":"BorderedProminent"})",
         [](Patch& p) { p.controls.button = kit::ButtonStyle::BorderedProminent; }},
        {R"({"style":"link"})", [](Patch& p) { p.controls.button = kit::ButtonStyle::Link; }},
        {R"({"style":"fancy"})", [](Patch&) {}},
        {R"({"borderShape":"roundedRectangle"})",
         [](Patch& p) { p.controls.buttonBorderShape = kit::ButtonBorderShape::RoundedRectangle; }},
        {R"({"borderShape":"RoundedRectangle","cornerRadius":4.0})",
         [](Patch& p) {
             p.controls.buttonBorderShape = kit::ButtonBorderShape::RoundedRectangle;
             p.controls.buttonCornerRadius = 4.0;
         }},
        {R"({"borderShape":"capsule","cornerRadius":4.0})",
         [](Patch& p) { p.controls.buttonBorderShape = kit::ButtonBorderShape::Capsule; }},
        {R"({"cornerRadius":4.0})", [](Patch&) {}},
        {R"({"controlSize":"ExtraLarge"})",
         [](Patch& p) { p.controls.controlSize = kit::ControlSize::ExtraLarge; }},
        {R"({"controlSize":"huge"})", [](Patch&) {}},
        {R"({"labelStyle":"iconOnly"})",
         [](Patch& p) { p.controls.label = kit::LabelStyle::IconOnly; }},
        {R"({"tint":"no such colour"})", [](Patch& p) { p.tint = zuvColor("no such colour"); }},
        {R"({"disabled":false})", [](Patch&) {}},
        {R"({"disabled":true})", [](Patch& p) { p.disable = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styles);
        const kit::View view = built(std::string(R"({"id":"b","type":"Button","props":{
            "buttonStyles":)") + c.styles +
                                     "}}");
        ASSERT_EQ(view.kind(), ViewKind::Environment);
        EXPECT_EQ(view.data().content().kind(), ViewKind::Button);
        Patch expected;
        c.expect(expected);
        EXPECT_EQ(view.data().as<kit::EnvironmentWrapper>().patch, expected);
    }
    EXPECT_EQ(built(R"({"id":"b","type":"Button"})").kind(), ViewKind::Button);
}

TEST_F(ButtonBuilder, TheLabelStyleChoosesWhatIsPlaced) {
    struct Case {
        const char* labelStyle;
        int texts;
        int images;
    };
    const Case cases[] = {
        {"iconOnly", 0, 1},
        {"TitleOnly", 1, 0},
        {"titleAndIcon", 1, 1},
        {"other", 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.labelStyle);
        show(std::string(R"({"id":"b","type":"Button","props":{"label":"Star","icon":"star",
            "buttonStyles":{"labelStyle":")") +
             c.labelStyle + R"("}}})");
        EXPECT_EQ(placedCount(host.placedRoot(), ViewKind::Text), c.texts);
        EXPECT_EQ(placedCount(host.placedRoot(), ViewKind::Image), c.images);
    }
}

TEST_F(ButtonBuilder, ControlSizesGrowInTheirOrder) {
    double last = 0;
    for (const char* size : {"mini", "small", "Regular", "large", "extraLarge"}) {
        SCOPED_TRACE(size);
        show(std::string(R"({"id":"b","type":"Button","props":{"label":"Size",
            "buttonStyles":{"controlSize":")") +
             size + R"("}}})");
        const double height = host.frameOf("b").value_or(QRectF()).height();
        EXPECT_GT(height, last);
        last = height;
    }
}

}  // namespace
}  // namespace zuv::ui
