// The stateful controls in a live host: each user change reports exactly
// once under the control's node id, nothing is reported when a control is
// made, and the value lives at the control's place until the place changes.

#include <gtest/gtest.h>

#include <functional>

#include "ui/UiTestSupport.h"
#include "ui/rendering/components/StatefulPicker.h"
#include "ui/rendering/components/StatefulToggle.h"
#include "utils/SecretNodes.h"

#include "kit/host/NativeWidget.h"
#include "kit/host/ViewHost.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>

namespace zuv::ui {
namespace {

using testing::Events;

class StatefulControls : public ::testing::Test {
  public:
    StatefulControls() { host.resize(400, 300); }

    void show(const std::string& json) { host.render(testing::render(json, events)); }
    void show(const kit::View& view) { host.render(kit::vstack({view})); }

    QLineEdit* lineOf(const std::string& id) const {
        const kit::LiveNode* node = host.findNode(id);
        while (node && !node->native && !node->children.empty()) {
            node = node->children.front().get();
        }
        return node && node->native ? qobject_cast<QLineEdit*>(&node->native->widget()) : nullptr;
    }
    void type(const std::string& id, const std::string& keys) {
        for (const char c : keys) {
            ASSERT_TRUE(host.key(id, QChar(c).toUpper().unicode(), QString(QChar(c))));
        }
    }
    void press(const std::string& id, Qt::Key key) { ASSERT_TRUE(host.key(id, key)); }
    void clickAt(const std::string& id, double fx, double fy) {
        const QRectF f = host.frameOf(id).value_or(QRectF());
        host.click(QPointF(f.x() + f.width() * fx, f.y() + f.height() * fy));
    }

    kit::ViewHost host;
    Events events;
};

std::string fieldTree(const std::string& type, const std::string& id, const std::string& text) {
    return R"({"id":"root","type":"VStack","children":[{"id":")" + id + R"(","type":")" + type +
           R"(","props":{"placeholder":"Name","text":")" + text + R"("}}]})";
}

TEST_F(StatefulControls, TypingSubmittingAndDeletingReportTheWholeText) {
    for (const std::string kind : {"TextField", "SecureField"}) {
        SCOPED_TRACE(kind);
        events.clear();
        show(fieldTree(kind, kind, ""));
        type(kind, "hi");
        press(kind, Qt::Key_Return);
        press(kind, Qt::Key_Backspace);
        press(kind, Qt::Key_Backspace);
        press(kind, Qt::Key_Return);
        EXPECT_EQ(events, (Events{kind + " change:h", kind + " change:hi", kind + " submit:hi",
                                  kind + " change:h", kind + " change:", kind + " submit:"}));
    }
}

TEST_F(StatefulControls, ASecureFieldIsSecretWhileShownAndMasked) {
    show(fieldTree("SecureField", "pin", "12"));
    ASSERT_NE(lineOf("pin"), nullptr);
    EXPECT_EQ(lineOf("pin")->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(SecretNodes::contains("pin"));
    type("pin", "3");
    EXPECT_EQ(events, Events{"pin change:123"});
    EXPECT_EQ(SecretNodes::loggableEvent("pin", events.front().substr(4)), "change:<redacted>");
    show(R"({"id":"root","type":"VStack"})");
    EXPECT_FALSE(SecretNodes::contains("pin"));
}

TEST_F(StatefulControls, TypedTextSurvivesRendersAndStartsAgainUnderANewId) {
    show(fieldTree("TextField", "name", "Ann"));
    type("name", "e");
    show(fieldTree("TextField", "name", "Bob"));  // the driver's new text is not pushed in
    EXPECT_EQ(lineOf("name")->text(), "Anne");
    show(fieldTree("TextField", "other", "Bob"));  // another id: a new control, seeded anew
    EXPECT_EQ(lineOf("other")->text(), "Bob");
    EXPECT_EQ(events, Events{"name change:Anne"});
}

TEST_F(StatefulControls, GainingABackgroundMakesTheControlAnew) {
    show(fieldTree("TextField", "name", "Ann"));
    type("name", "e");
    show(R"({"id":"root","type":"VStack","children":[{"id":"name","type":"TextField",
            "props":{"text":"Bob"},"backgroundView":{"id":"bg","type":"Divider"}}]})");
    EXPECT_EQ(lineOf("name")->text(), "Bob");
}

TEST_F(StatefulControls, ADisabledFieldTakesNoTyping) {
    show(R"({"id":"root","type":"VStack","children":[{"id":"f","type":"TextField",
            "props":{"textFieldStyles":{"disabled":true}}}]})");
    type("f", "x");
    EXPECT_EQ(events, Events{});
}

// A control made from a tree or directly, its action, and what the action
// reports, the first time and again after a render with another seed.
struct ControlCase {
    const char* name;
    std::function<kit::View(const SharedEventCallback&, bool first)> make;
    std::function<void(StatefulControls&)> act;
    Events afterFirstAct;
    Events afterSecondAct;
};

kit::View fromTree(const std::string& json, const SharedEventCallback& onEvent) {
    return DynamicView(testing::nodeFromJson(json), onEvent).body();
}

kit::View optionPicker(const SharedEventCallback& onEvent, bool first, const std::string& style) {
    ViewNode::PickerStyles styles;
    styles.style = style;
    return StatefulPicker{"Pick", first ? "a" : "zz", {{"a", "Ay"}, {"b", "Bee"}}, styles, onEvent,
                          "c"}
        .body()
        .withId("c");
}

void chooseSecondSegment(StatefulControls& t) {
    t.clickAt("c", 0.75, 0.5);
}

const ControlCase kCases[] = {
    {"Slider",
     [](const SharedEventCallback& e, bool first) {
         return fromTree(std::string(R"({"id":"c","type":"Slider","props":{"maxValue":100.0,)") +
                             R"("step":10.0,"value":)" + (first ? "50.0" : "20.0") + "}}",
                         e);
     },
     [](StatefulControls& t) { t.clickAt("c", 0.999, 0.5); },
     {"c change:100.0"},
     {}},
    {"DisclosureGroup",
     [](const SharedEventCallback& e, bool first) {
         return fromTree(
             std::string(R"({"id":"c","type":"DisclosureGroup","props":{"label":"More",)") +
                 R"("isExpanded":)" + (first ? "false" : "true") + "}}",
             e);
     },
     [](StatefulControls& t) {
         const QRectF f = t.host.frameOf("c").value_or(QRectF());
         t.host.click(f.topLeft() + QPointF(6, 6));
     },
     {"c expand:true"},
     {"c expand:false"}},
    {"Toggle",
     [](const SharedEventCallback& e, bool first) {
         return StatefulToggle{"Wi-Fi", first, std::nullopt, e, "c"}.body().withId("c");
     },
     [](StatefulControls& t) { t.clickAt("c", 0.5, 0.5); },
     {"c change:false"},
     {"c change:true"}},
    {"ToggleWithContent",
     [](const SharedEventCallback& e, bool first) {
         return StatefulToggleWithContent{!first, std::nullopt, e, "c",
                                          [] { return kit::text("Label views"); }}
             .body()
             .withId("c");
     },
     [](StatefulControls& t) { t.clickAt("c", 0.5, 0.5); },
     {"c change:true"},
     {"c change:false"}},
    {"SegmentedPicker",
     [](const SharedEventCallback& e, bool first) {
         return optionPicker(e, first, "SEGMENTED").frame(200, 24);
     },
     chooseSecondSegment,
     {"c change:b"},
     {}},
};

class StatefulControlCases : public StatefulControls,
                             public ::testing::WithParamInterface<ControlCase> {};

TEST_P(StatefulControlCases, ReportOncePerChangeNeverAtCreationAndKeepTheirValue) {
    const ControlCase& c = GetParam();
    const auto onEvent = std::make_shared<const EventCallback>(testing::recordInto(events));
    show(c.make(onEvent, true));
    EXPECT_EQ(events, Events{});
    c.act(*this);
    EXPECT_EQ(events, c.afterFirstAct);
    events.clear();
    show(c.make(onEvent, false));  // another seed: the shown value stays
    EXPECT_EQ(events, Events{});
    c.act(*this);
    EXPECT_EQ(events, c.afterSecondAct);
}

INSTANTIATE_TEST_SUITE_P(Controls, StatefulControlCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatefulControls, ASliderDraggedAcrossReportsEachStepItLandsOn) {
    show(R"({"id":"root","type":"VStack","children":[{"id":"s","type":"Slider",
            "props":{"maxValue":100.0,"step":25.0}}]})");
    const QRectF f = host.frameOf("s").value_or(QRectF());
    host.drag({f.left() + 8, f.center().y()}, {f.right(), f.center().y()}, 40);
    EXPECT_EQ(events,
              (Events{"s change:25.0", "s change:50.0", "s change:75.0", "s change:100.0"}));
}

TEST_F(StatefulControls, ADisabledPickerCannotBeChanged) {
    ViewNode::PickerStyles styles;
    styles.style = "segmented";
    styles.disabled = true;
    const auto onEvent = std::make_shared<const EventCallback>(testing::recordInto(events));
    show(StatefulPicker{"Pick", "a", {{"a", "Ay"}, {"b", "Bee"}}, styles, onEvent, "c"}
             .body()
             .frame(200, 24)
             .withId("c"));
    clickAt("c", 0.75, 0.5);
    EXPECT_EQ(events, Events{});
}

}  // namespace
}  // namespace zuv::ui
