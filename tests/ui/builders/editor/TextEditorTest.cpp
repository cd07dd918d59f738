// The text editor: its styles as the description shows them, and its local
// text in a live host — what typing reports and which driver texts it takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/UiTestSupport.h"

#include "kit/host/NativeWidget.h"
#include "kit/host/ViewHost.h"

#include <QTextBlock>
#include <QTextEdit>

namespace zuv::ui {
namespace {

using testing::Events;

std::string editor(const std::string& props) {
    return R"({"id":"notes","type":"TextEditor","props":{)" + props + "}}";
}

struct LookCase {
    const char* name;
    const char* props;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

const LookCase kLooks[] = {
    {"Bare", "", {"TextEditor #notes placeholder=\"\" text=\"\""}, {"Environment", "Background"}},
    {"PlaceholderIsNotShown", R"("placeholder":"Write here")", {"placeholder=\"\""}, {"Write"}},
    {"StyleScrollFalseWinsOverOlderTrue",
     R"("scrollsDisabled":true,"textEditorStyles":{"scrollsDisabled":false})",
     {"TextEditor"},
     {"scrollDisabled"}},
    {"OlderScrollSwitch", R"("scrollsDisabled":true)", {"scrollDisabled"}, {}},
    {"OlderLineLimit", R"("lineLimit":3)", {"lineLimit=3"}, {}},
    {"StyleLineLimitWins",
     R"("lineLimit":3,"textEditorStyles":{"lineLimit":5})",
     {"lineLimit=5"},
     {}},
    {"FontWithoutNameSetsNone",
     R"("textEditorStyles":{"font":{"fontSize":30.0,"fontWeight":"bold"}})",
     {"TextEditor"},
     {"Environment", "font"}},
    {"FontWithName",
     R"("textEditorStyles":{"font":{"fontName":"headline"}})",
     {"Environment", "font="},
     {}},
    {"HiddenBackgroundPaintsNoColour",
     R"("textEditorStyles":{"contentBackgroundHidden":true,"backgroundColor":"red"})",
     {"backgroundHidden"},
     {"Background"}},
    {"ColourBehindAnEditorWithoutItsOwn",
     R"("textEditorStyles":{"backgroundColor":"red"})",
     {"backgroundHidden", "Background", "Color"},
     {}},
    {"OlderBackgroundColour",
     R"("contentBackground":"#00ff00")",
     {"backgroundHidden", "Background"},
     {}},
    {"StyleHiddenFalseOverOlderTrueWithColour",
     R"("contentBackgroundHidden":true,"textEditorStyles":{"contentBackgroundHidden":false,"backgroundColor":"blue"})",
     {"backgroundHidden", "Background"},
     {}},
    {"AlignmentInCapitals",
     R"("textEditorStyles":{"textAlignment":"CENTER"})",
     {"alignment=center"},
     {}},
    {"AlignmentTrailing",
     R"("textEditorStyles":{"textAlignment":"trailing"})",
     {"alignment=trailing"},
     {}},
    {"AlignmentOutsideTheTable",
     R"("textEditorStyles":{"textAlignment":"justified"})",
     {"TextEditor"},
     {"alignment="}},
    {"PlainStyleInCapitals", R"("textEditorStyles":{"editorStyle":"PLAIN"})", {"plainStyle"}, {}},
    {"OtherStyle",
     R"("textEditorStyles":{"editorStyle":"roundedBorder"})",
     {"TextEditor"},
     {"plainStyle"}},
    {"LineSpacing", R"("textEditorStyles":{"lineSpacing":4.0})", {"lineSpacing=4"}, {}},
    {"ForegroundColour",
     R"("textEditorStyles":{"foregroundColor":"red"})",
     {"Environment", "foreground="},
     {}},
    {"FindNavigatorChangesNothing",
     R"("textEditorStyles":{"findNavigatorEnabled":true})",
     {"TextEditor #notes placeholder=\"\" text=\"\""},
     {"Environment"}},
};

class TextEditorLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(TextEditorLooks, FollowTheStylesThenTheOlderProperties) {
    const LookCase& c = GetParam();
    Events events;
    const std::string dump = testing::render(editor(c.props), events).dump();
    for (const auto& line : c.present)
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    for (const auto& line : c.absent)
        EXPECT_EQ(dump.find(line), std::string::npos) << line << "\n" << dump;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditorLooks, ::testing::ValuesIn(kLooks),
                         [](const auto& info) { return std::string(info.param.name); });

class TextEditorLive : public ::testing::Test {
  public:
    TextEditorLive() { host.resize(300, 200); }
    void show(const std::string& text) {
        host.render(testing::render(editor(R"("text":")" + text + "\""), events));
    }
    QTextEdit* area() const {
        const kit::LiveNode* node = host.findNode("notes");
        while (node && !node->native && !node->children.empty())
            node = node->children.front().get();
        return node && node->native ? qobject_cast<QTextEdit*>(&node->native->widget()) : nullptr;
    }
    std::string shownText() const { return area() ? area()->toPlainText().toStdString() : "?"; }
    void type(const std::string& keys) {
        for (const char c : keys)
            ASSERT_TRUE(host.key("notes", QChar(c).toUpper().unicode(), QString(QChar(c))));
    }

    kit::ViewHost host;
    Events events;
};

TEST_F(TextEditorLive, TypingReportsTheWholeTextEachTime) {
    show("");
    EXPECT_TRUE(events.empty());
    type("ab");
    EXPECT_EQ(events, (Events{"notes change:a", "notes change:ab"}));
    EXPECT_EQ(shownText(), "ab");
}

struct SeedCase {
    const char* name;
    std::vector<std::string> renders;  // "type:" steps type, others are driver texts
    std::string shown;
    Events events;
};

const SeedCase kSeeds[] = {
    {"FirstTextSendsNothing", {"hello"}, "hello", {}},
    {"ANewDriverTextIsTakenAndReported", {"one", "two"}, "two", {"notes change:two"}},
    {"TheSameDriverTextKeepsWhatWasTyped", {"one", "type:x", "one"}, "onex", {"notes change:onex"}},
    {"ANewTextEqualToTheTypedOneChangesNothing",
     {"one", "type:x", "onex"},
     "onex",
     {"notes change:onex"}},
    {"ANewTextAfterTypingReplacesIt",
     {"one", "type:x", "two"},
     "two",
     {"notes change:onex", "notes change:two"}},
};

class TextEditorSeeds : public TextEditorLive, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(TextEditorSeeds, FollowTheDriverOnlyWhenItSaysSomethingNew) {
    for (const auto& step : GetParam().renders) {
        if (step.rfind("type:", 0) == 0) {
            type(step.substr(5));
        } else {
            show(step);
        }
    }
    EXPECT_EQ(shownText(), GetParam().shown);
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEditorSeeds, ::testing::ValuesIn(kSeeds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextEditorLive, ALineLimitCapsTheHeightAndTheLookReachesTheWidget) {
    host.render(testing::render(
        R"({"id":"root","type":"VStack","children":[)" +
            editor(
                R"("text":"a","lineLimit":2,"textEditorStyles":{"textAlignment":"center","scrollsDisabled":true})") +
            "]}",
        events));
    const QRectF frame = host.frameOf("notes").value_or(QRectF());
    EXPECT_GT(frame.height(), 20);
    EXPECT_LT(frame.height(), 60);
    ASSERT_NE(area(), nullptr);
    EXPECT_EQ(area()->document()->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(area()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
}  // namespace zuv::ui
