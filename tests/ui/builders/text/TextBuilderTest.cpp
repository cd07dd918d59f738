// "Text" nodes: the diagnostic line of each build, the runs and their
// character styles, the layout styles and the letter case.

#include <gtest/gtest.h>

#include <string>

#include "ui/UiTestSupport.h"
#include "ui/builders/text/FindView.h"
#include "ui/rendering/modifiers/ViewColors.h"

namespace zuv::ui {
namespace {

using kit::ViewKind;

struct LineCase {
    const char* name;
    const char* props;
    const char* line;  // as written on standard output, without its newline
};

const LineCase kLines[] = {
    {"plain", R"({"content":"Hi"})", R"("[TextBuilder] Building plain text: \'Hi\'")"},
    {"absent_content", R"({})", R"("[TextBuilder] Building plain text: \'(nil)\'")"},
    {"empty_segment_list_is_plain", R"({"content":"Hi","attributedStrings":[]})",
     R"("[TextBuilder] Building plain text: \'Hi\'")"},
    {"escapes", R"({"content":"a\"b\\c'd\ne\tf\u0001"})",
     R"("[TextBuilder] Building plain text: \'a\"b\\c\'d\ne\tf\u{01}\'")"},
    {"two_segments", R"({"content":"x","attributedStrings":[{"content":"a"},{"content":"b"}]})",
     R"("[TextBuilder] Building attributed text with 2 segments: [\"a\", \"b\"]")"},
    {"one_segment_still_plural", R"({"attributedStrings":[{"content":"only"}]})",
     R"("[TextBuilder] Building attributed text with 1 segments: [\"only\"]")"},
    {"segments_quoted_twice", R"({"attributedStrings":[{"content":"it's \"q\" \\"}]})",
     R"("[TextBuilder] Building attributed text with 1 segments: [\"it\\\'s \\\"q\\\" \\\\\"]")"},
};

class TextLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLines, EachBuildWritesItsLine) {
    testing::Events events;
    const std::string tree =
        std::string(R"({"id":"t","type":"Text","props":)") + GetParam().props + "}";
    ::testing::internal::CaptureStdout();
    testing::render(tree, events);
    testing::render(tree, events);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string line = std::string(GetParam().line) + "\n";
    EXPECT_EQ(out, line + line);
}

INSTANTIATE_TEST_SUITE_P(Text, TextLines, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

kit::View textView(const std::string& props) {
    testing::Events events;
    ::testing::internal::CaptureStdout();
    kit::View view =
        testing::render(std::string(R"({"id":"t","type":"Text","props":)") + props + "}", events);
    ::testing::internal::GetCapturedStdout();
    return view;
}

kit::TextRun runOf(const std::string& text) {
    kit::TextRun run;
    run.text = text;
    return run;
}

const kit::TextContent& contentOf(const kit::View& view) {
    return testing::firstOfKind(view, ViewKind::Text).as<kit::TextContent>();
}

TEST(TextBuilder, PlainTextCarriesItsCharacterStyles) {
    const kit::View view = textView(R"({"content":"Hi","textStyles":{"bold":true,
        "italic":true,"monospaced":true,"strikethrough":true,"strikethroughColor":"red",
        "underline":true,"underlineColor":"#00ff00","kerning":1.5,"tracking":2.0,
        "baselineOffset":3.0}})");
    const auto& text = contentOf(view);
    ASSERT_EQ(text.runs.size(), 1u);
    const kit::TextRun& run = text.runs[0];
    EXPECT_EQ(run.text, "Hi");
    EXPECT_TRUE(run.bold && run.italic && run.monospaced && run.strikethrough && run.underline);
    EXPECT_EQ(run.strikethroughColor, zuvColor("red"));
    EXPECT_EQ(run.underlineColor, zuvColor("#00ff00"));
    EXPECT_EQ(run.kerning, 1.5);
    EXPECT_EQ(run.tracking, 2.0);
    EXPECT_EQ(run.baselineOffset, 3.0);
}

TEST(TextBuilder, FalseFlagsAndLoneLineColoursChangeNothing) {
    const kit::View view = textView(R"({"content":"Hi","textStyles":{"bold":false,
        "strikethrough":false,"strikethroughColor":"red","underlineColor":"blue",
        "allowsTightening":false}})");
    EXPECT_EQ(contentOf(view).runs.at(0), runOf("Hi"));
    EXPECT_FALSE(contentOf(view).allowsTightening);
}

TEST(TextBuilder, SegmentsKeepTheirOwnStylesAndIgnoreTheWholeTextsCharacterStyles) {
    const kit::View view = textView(R"({"content":"not shown","textStyles":{"bold":true,
        "lineLimit":1},"attributedStrings":[{"content":"a","styles":{"italic":true,
        "color":"blue"}},{"content":"b","styles":{"bold":true,"font":{"fontSize":20.0}}},
        {"content":"c","styles":{"font":{"fontWeight":"bold"}}}]})");
    const auto& text = contentOf(view);
    ASSERT_EQ(text.runs.size(), 3u);
    EXPECT_EQ(text.runs[0].text, "a");
    EXPECT_TRUE(text.runs[0].italic);
    EXPECT_FALSE(text.runs[0].bold);
    EXPECT_EQ(text.runs[0].color, zuvColor("blue"));
    EXPECT_TRUE(text.runs[1].bold);
    EXPECT_EQ(text.runs[1].font, kit::Font::system(20, kit::FontWeight::Regular));
    EXPECT_FALSE(text.runs[2].font.has_value());  // a weight alone sets no font
    EXPECT_EQ(text.lineLimit, 1);
}

TEST(TextBuilder, LayoutStylesReachBothForms) {
    struct Case {
        const char* styles;
        kit::TruncationMode truncation;
        std::optional<int> lineLimit;
        double minimumScale;
        bool tightening;
    };
    const Case cases[] = {
        {R"({"truncationMode":"MIDDLE"})", kit::TruncationMode::Middle, {}, 1, false},
        {R"({"truncationMode":"Head"})", kit::TruncationMode::Head, {}, 1, false},
        {R"({"truncationMode":"start"})", kit::TruncationMode::Tail, {}, 1, false},
        {R"({"lineLimit":2,"minimumScaleFactor":0.5,"allowsTightening":true})",
         kit::TruncationMode::Tail, 2, 0.5, true},
    };
    for (const auto& c : cases) {
        for (const std::string body :
             {R"("content":"x")", R"("attributedStrings":[{"content":"x"}])"}) {
            SCOPED_TRACE(std::string(c.styles) + " " + body);
            const kit::View view = textView("{" + body + R"(,"textStyles":)" + c.styles + "}");
            const auto& text = contentOf(view);
            EXPECT_EQ(text.truncation, c.truncation);
            EXPECT_EQ(text.lineLimit, c.lineLimit);
            EXPECT_EQ(text.minimumScaleFactor, c.minimumScale);
            EXPECT_EQ(text.allowsTightening, c.tightening);
        }
    }
}

TEST(TextBuilder, TheCaseIsTheOutermostLayerAndCancelsAnOuterOne) {
    struct Case {
        const char* styles;
        std::optional<kit::TextCase> textCase;  // absent: no case layer at all
    };
    const Case cases[] = {
        {R"({"textCase":"UpperCase"})", kit::TextCase::Uppercase},
        {R"({"textCase":"lowercase"})", kit::TextCase::Lowercase},
        {R"({"textCase":"none"})", kit::TextCase::None},
        {R"({"bold":true})", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.styles);
        const kit::View view =
            textView(std::string(R"({"content":"x","textStyles":)") + c.styles + "}");
        if (!c.textCase) {
            EXPECT_EQ(view.kind(), ViewKind::Text);
            continue;
        }
        ASSERT_EQ(view.kind(), ViewKind::Environment);
        EXPECT_EQ(view.data().as<kit::EnvironmentWrapper>().patch.textCase, c.textCase);
        EXPECT_EQ(view.data().content().kind(), ViewKind::Text);
    }
}

TEST(TextBuilder, WithoutStylesTheTextIsBare) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"content":"Hi"})", "Hi"},
        {R"({})", ""},
        {R"({"content":"Hi","textStyles":{}})", "Hi"},
    };
    for (const auto& [props, shown] : cases) {
        SCOPED_TRACE(props);
        const kit::View view = textView(props);
        ASSERT_EQ(view.kind(), ViewKind::Text);
        kit::TextContent expected;
        expected.runs.push_back(runOf(shown));
        EXPECT_EQ(view.data().as<kit::TextContent>(), expected);
    }
}

}  // namespace
}  // namespace zuv::ui
