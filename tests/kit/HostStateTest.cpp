// The live host keeps local state by place: same place, same state; a new id,
// kind or wrapper set starts afresh from the description and says nothing.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTextEdit>
#include <QUrl>

#include "kit/Views.h"
#include "kit/host/NativeWidget.h"
#include "kit/host/ViewHost.h"
#include "utils/SecretNodes.h"

namespace zuv::kit {
namespace {

using Events = std::vector<std::string>;

View field(const std::string& text, Events& events, ViewKind kind = ViewKind::TextField) {
    TextFieldContent content;
    content.placeholder = "Name";
    content.text = text;
    content.onChange = [&events](const std::string& t) { events.push_back("change:" + t); };
    content.onSubmit = [&events](const std::string& t) { events.push_back("submit:" + t); };
    switch (kind) {
        case ViewKind::SecureField:
            return secureField(std::move(content));
        case ViewKind::TextEditor:
            return textEditor(std::move(content));
        default:
            return textField(std::move(content));
    }
}

class HostState : public ::testing::Test {
  protected:
    HostState() { host.resize(320, 240); }

    // The widget behind the node known by `id` (or behind what its wrappers hold).
    QWidget* widgetOf(const std::string& id) const {
        const LiveNode* node = host.findNode(id);
        while (node && !node->native && !node->children.empty()) {
            node = node->children.front().get();
        }
        return node && node->native ? &node->native->widget() : nullptr;
    }
    QString shownText(const std::string& id) const {
        QWidget* widget = widgetOf(id);
        if (auto* line = qobject_cast<QLineEdit*>(widget)) return line->text();
        if (auto* area = qobject_cast<QTextEdit*>(widget)) return area->toPlainText();
        return "<none>";
    }
    void type(const std::string& id, const QString& keys) {
        for (const QChar c : keys) {
            ASSERT_TRUE(host.key(
                id, c == QChar(u'\r') ? int(Qt::Key_Return) : int(c.toUpper().unicode()), c));
        }
    }
    int fieldWidgets() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return static_cast<int>(host.findChildren<QLineEdit*>().size());
    }

    ViewHost host;
    Events events;
};

TEST_F(HostState, TheDescriptionShownRendersAgainAtANewSize) {
    const View shown = field("a", events);
    host.render(shown);
    EXPECT_EQ(host.placedRoot().frame.width(), 320);
    host.render(shown);
    EXPECT_EQ(host.placedRoot().frame.width(), 320);
    host.resize(400, 240);  // hidden: its resize event waits until it shows
    host.render(shown);
    EXPECT_EQ(host.placedRoot().frame.width(), 400);
}

TEST_F(HostState, AReplacedLayoutIsFreedAfterTheRepaintHiddenOrShown) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        host.setVisible(shown);
        std::weak_ptr<const ViewData> replaced;
        {
            const View first = text("first");
            replaced = first.shared();
            host.render(first);
        }
        host.render(text("second"));
        EXPECT_FALSE(replaced.expired());  // the old layout waits for the repaint
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(replaced.expired());
    }
}

TEST_F(HostState, TypedTextSurvivesRendersUntilThePlaceChanges) {
    host.render(vstack({field("a", events).withId("f")}));
    type("f", "bc\r");
    EXPECT_EQ(events, (Events{"change:ab", "change:abc", "submit:abc"}));

    events.clear();
    host.render(vstack({field("zzz", events).withId("f")}));
    EXPECT_EQ(shownText("f"), "abc");

    host.render(vstack({field("zzz", events).withId("g")}));
    EXPECT_EQ(shownText("g"), "zzz");
    type("g", "x");
    EXPECT_EQ(shownText("g"), "zzzx");

    events.clear();
    host.render(vstack({field("zzz", events).padding(4).withId("g")}));
    EXPECT_EQ(shownText("g"), "zzz");
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(fieldWidgets(), 1);
}

TEST_F(HostState, SiblingsKeepTheirStateByIdWhateverTheirOrder) {
    host.render(vstack({field("1", events).withId("a"), field("2", events).withId("b")}));
    type("a", "x");
    type("b", "y");
    host.render(vstack({field("new", events).withId("c"), field("2", events).withId("b"),
                        field("1", events).withId("a")}));
    EXPECT_EQ(shownText("a"), "1x");
    EXPECT_EQ(shownText("b"), "2y");
    EXPECT_EQ(shownText("c"), "new");
    EXPECT_EQ(fieldWidgets(), 3);
    host.render(vstack({field("2", events).withId("b")}));
    EXPECT_EQ(fieldWidgets(), 1);
}

TEST_F(HostState, AnotherKindAtThePlaceStartsAfresh) {
    host.render(vstack({field("a", events).withId("f")}));
    type("f", "b");
    host.render(vstack({text("gone").withId("f")}));
    EXPECT_EQ(fieldWidgets(), 0);
    host.render(vstack({field("a", events).withId("f")}));
    EXPECT_EQ(shownText("f"), "a");
}

TEST_F(HostState, DisabledFieldsTakeNoTyping) {
    EnvironmentPatch disabled;
    disabled.disable = true;
    host.render(vstack({field("a", events).withId("f")}).environment(disabled));
    type("f", "b\r");
    EXPECT_EQ(shownText("f"), "a");
    EXPECT_EQ(events, Events{});
}

TEST_F(HostState, ANewCallbackIsTakenOverWithoutRebuilding) {
    host.render(vstack({field("a", events).withId("f")}));
    QWidget* before = widgetOf("f");
    Events later;
    host.render(vstack({field("a", later).withId("f")}));
    EXPECT_EQ(widgetOf("f"), before);
    type("f", "b");
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(later, Events{"change:ab"});
}

TEST_F(HostState, FixedSlotsKeepTheirStateWhenOnlyTheirIdChanges) {
    host.render(color(Color::white()).background(field("seed", events).withId("one")));
    type("one", "!");
    host.render(color(Color::white()).background(field("other", events).withId("two")));
    EXPECT_EQ(shownText("two"), "seed!");
}

TEST_F(HostState, ARenderThatReRendersFromInsideAnEventIsSafe) {
    View second = vstack({text("done")});
    TextFieldContent content;
    content.text = "a";
    content.onChange = [&](const std::string&) { host.render(second); };
    host.render(vstack({textField(content).withId("f")}));
    type("f", "b");
    EXPECT_EQ(fieldWidgets(), 0);
}

TEST_F(HostState, FieldsSitInTheirFramesAndHideOutsideTheirScrollView) {
    std::vector<View> rows;
    for (int i = 0; i < 10; ++i)
        rows.push_back(field("row", events).frame(200, 30).withId(std::to_string(i)));
    host.render(
        scrollView(vstack(rows, HorizontalAlignment::Center, 0)).frame(220, 100).withId("scroll"));
    const QRectF frame = *host.frameOf("0");
    EXPECT_TRUE(frame.contains(QRectF(widgetOf("0")->geometry()).center()));
    EXPECT_FALSE(widgetOf("0")->isHidden());
    EXPECT_FALSE(widgetOf("3")->mask().isEmpty());  // half shown
    EXPECT_TRUE(widgetOf("9")->isHidden());

    host.scroll(frame.center(), {0, -1000});
    EXPECT_TRUE(widgetOf("0")->isHidden());
    EXPECT_FALSE(widgetOf("9")->isHidden());
    // The scroll offset is local state of the place.
    host.render(
        scrollView(vstack(rows, HorizontalAlignment::Center, 0)).frame(220, 100).withId("scroll"));
    EXPECT_FALSE(widgetOf("9")->isHidden());
}

TEST_F(HostState, SecureFieldsMaskTheirTextAndStaySecretWhileShown) {
    host.render(vstack({field("pw", events, ViewKind::SecureField).withId("secret-field")}));
    auto* line = qobject_cast<QLineEdit*>(widgetOf("secret-field"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(SecretNodes::contains("secret-field"));
    type("secret-field", "d");
    EXPECT_EQ(events, Events{"change:pwd"});
    host.render(vstack({}));
    EXPECT_FALSE(SecretNodes::contains("secret-field"));
}

TEST_F(HostState, TextEditorsTakeANewDriverTextAndReportIt) {
    auto render = [&](const std::string& text) {
        host.render(vstack({field(text, events, ViewKind::TextEditor).frame(200, 80).withId("e")}));
    };
    render("one");
    EXPECT_EQ(events, Events{});
    type("e", "!");
    EXPECT_EQ(events, Events{"change:one!"});
    events.clear();
    render("one");  // the driver repeats itself: the edit stays
    EXPECT_EQ(shownText("e"), "one!");
    render("two");
    EXPECT_EQ(shownText("e"), "two");
    EXPECT_EQ(events, Events{"change:two"});
    events.clear();
    render("two");
    EXPECT_EQ(events, Events{});
}

}  // namespace
}  // namespace zuv::kit
