// "Toggle" and "Picker" nodes: their stateful controls, seeded from the
// node once, reporting each change under the node's id.

#include <gtest/gtest.h>

#include "ui/builders/controls/HostedTree.h"
#include "ui/builders/text/FindView.h"

namespace zuv::ui {
namespace {

using kit::ViewKind;

class ToggleBuilder : public testing::HostedTree {
  public:
    bool isOn(const std::string& id) const {
        const kit::LiveNode* toggle = live(id, ViewKind::Toggle);
        EXPECT_NE(toggle, nullptr);
        return toggle && std::get<bool>(toggle->value);
    }
    const kit::View* label(const std::string& id) const {
        const kit::LiveNode* toggle = live(id, ViewKind::Toggle);
        return toggle ? toggle->view.data().slot(kit::SlotName::Label) : nullptr;
    }
};

TEST_F(ToggleBuilder, StartsFromIsOnAndReportsEachFlip) {
    struct Case {
        const char* node;
        bool startsOn;
        testing::Events events;
    };
    const Case cases[] = {
        {R"({"id":"t","type":"Toggle"})", false, {"t change:true", "t change:false"}},
        {R"({"id":"t","type":"Toggle","props":{"isOn":true,"label":"Wi-Fi"}})",
         true,
         {"t change:false", "t change:true"}},
        {R"({"id":"t","type":"Toggle","props":{"isOn":true,"toggleStyles":{"style":"checkbox"}},
            "children":[{"id":"c","type":"Divider"}]})",
         true,
         {"t change:false", "t change:true"}},
        {R"({"id":"t","type":"Toggle","props":{"toggleStyles":{"disabled":true}}})", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        events.clear();
        show(R"({"id":"other","type":"Divider"})");  // a fresh control each case
        show(c.node);
        EXPECT_EQ(isOn("t"), c.startsOn);
        EXPECT_TRUE(events.empty());
        ASSERT_TRUE(host.click("t"));
        ASSERT_TRUE(host.click("t"));
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(ToggleBuilder, ChildrenReplaceTheTitleAndAnEmptyListDoesNot) {
    show(R"({"id":"t","type":"Toggle","props":{"label":"Hidden"},
            "children":[{"id":"c","type":"Text","props":{"content":"Shown"}}]})");
    ASSERT_NE(label("t"), nullptr);
    EXPECT_EQ(label("t")->id(), "c");
    EXPECT_EQ(placedCount(host.placedRoot(), ViewKind::Text), 1);
    show(R"({"id":"t","type":"Toggle","props":{"label":"Title"},"children":[]})");
    ASSERT_NE(label("t"), nullptr);
    ASSERT_EQ(label("t")->kind(), ViewKind::Text);
    EXPECT_EQ(label("t")->data().as<kit::TextContent>().runs.at(0).text, "Title");
}

TEST_F(ToggleBuilder, ALaterIsOnChangesNothingButAFirstChildStartsAfresh) {
    show(R"({"id":"t","type":"Toggle","props":{"isOn":false}})");
    ASSERT_TRUE(host.click("t"));
    show(R"({"id":"t","type":"Toggle","props":{"isOn":false}})");
    EXPECT_TRUE(isOn("t"));
    show(R"({"id":"t","type":"Toggle","props":{"isOn":false},
            "children":[{"id":"c","type":"Divider"}]})");
    EXPECT_FALSE(isOn("t"));
    EXPECT_EQ(events, (testing::Events{"t change:true"}));
}

TEST_F(ToggleBuilder, ChildEventsKeepTheirIds) {
    show(R"({"id":"t","type":"Toggle","children":[{"id":"b","type":"Button",
            "props":{"label":"Inside"}}]})");
    ASSERT_TRUE(host.click("b"));
    EXPECT_EQ(events, (testing::Events{"b tap"}));
}

class PickerBuilder : public testing::HostedTree {};

TEST_F(PickerBuilder, ABarePickerHasNoTitleNoOptionsAndNoSelection) {
    show(R"({"id":"p","type":"Picker"})");
    const kit::LiveNode* picker = live("p", ViewKind::Picker);
    ASSERT_NE(picker, nullptr);
    const auto& content = picker->view.data().as<kit::PickerContent>();
    EXPECT_EQ(content.label, "");
    EXPECT_EQ(content.selection, "");
    EXPECT_TRUE(content.options.empty());
}

TEST_F(PickerBuilder, ChoosingReportsTheValueOnceAndKeepsItOverRenders) {
    const std::string node = R"({"id":"p","type":"Picker","props":{"label":"Size",
        "selection":"s","options":[{"value":"s","label":"Small"},{"value":"l","label":"Large"}],
        "pickerStyles":{"style":"Segmented"}}})";
    show(node);
    const QRectF frame = host.frameOf("p").value_or(QRectF());
    host.click(QPointF(frame.right() - 5, frame.center().y()));
    host.click(QPointF(frame.right() - 5, frame.center().y()));
    show(node);
    EXPECT_EQ(std::get<std::string>(live("p", ViewKind::Picker)->value), "l");
    EXPECT_EQ(events, (testing::Events{"p change:l"}));
}

TEST_F(PickerBuilder, ADisabledPickerChoosesNothing) {
    show(R"({"id":"p","type":"Picker","props":{"selection":"s",
        "options":[{"value":"s","label":"Small"},{"value":"l","label":"Large"}],
        "pickerStyles":{"style":"segmented","disabled":true}}})");
    const QRectF frame = host.frameOf("p").value_or(QRectF());
    host.click(QPointF(frame.right() - 5, frame.center().y()));
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zuv::ui
