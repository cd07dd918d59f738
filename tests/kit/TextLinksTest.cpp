// Which link lies under a point of laid-out text: only the linked runs'
// characters answer, across wrapped lines and in a line cut short by an
// ellipsis, and never the space beside a line or the ellipsis.

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "ViewsTestSupport.h"
#include "kit/fonts/FontResolver.h"
#include "kit/layout/PreparedText.h"

namespace zuv::kit {
namespace {

TextRun run(std::string text, std::string link = {}) {
    TextRun made;
    made.text = std::move(text);
    made.link = std::move(link);
    return made;
}

TEST(TextLinks, OnlyTheLinkedCharactersAnswer) {
    TextContent content;
    content.runs = {run("Read "), run("the guide", "https://example.org/guide"), run(" now"),
                    run(" or "), run("ask", "mailto:help@example.org")};
    const Environment environment;
    const QFontMetricsF metrics(FontResolver::resolve(environment.font),
                                FontResolver::referenceDevice());
    const auto prepared = PreparedText::make(content, environment, std::nullopt, std::nullopt);
    const double middle = prepared->size().height() / 2;
    const double guide = metrics.horizontalAdvance("Read ") + 3;
    const double now = metrics.horizontalAdvance("Read the guide") + 3;
    const double ask = metrics.horizontalAdvance("Read the guide now or ") + 3;
    struct Case {
        QPointF at;
        std::string link;
    };
    for (const Case& c :
         {Case{{2, middle}, ""}, Case{{guide, middle}, "https://example.org/guide"},
          Case{{now, middle}, ""}, Case{{ask, middle}, "mailto:help@example.org"},
          Case{{prepared->size().width() + 20, middle}, ""},
          Case{{guide, prepared->size().height() + 5}, ""}, Case{{guide, -5}, ""}}) {
        EXPECT_EQ(prepared->linkAt(c.at), c.link) << c.at.x() << "," << c.at.y();
    }
}

TEST(TextLinks, AWrappedLinkAnswersOnEveryLine) {
    TextContent content;
    content.runs = {run("one two three four five six", "https://example.org/long")};
    const Environment environment;
    const QFontMetricsF metrics(FontResolver::resolve(environment.font),
                                FontResolver::referenceDevice());
    const auto prepared =
        PreparedText::make(content, environment, metrics.horizontalAdvance("one two three"), {});
    ASSERT_GE(prepared->lineCount(), 2);
    const double lineHeight = prepared->size().height() / prepared->lineCount();
    for (int line = 0; line < prepared->lineCount(); ++line) {
        EXPECT_EQ(prepared->linkAt({3, lineHeight * (line + 0.5)}), "https://example.org/long")
            << "line " << line;
    }
}

TEST(TextLinks, ALineCutShortAnswersOnlyWhereItShowsTheLink) {
    const Environment environment;
    const QFontMetricsF metrics(FontResolver::resolve(environment.font),
                                FontResolver::referenceDevice());
    const std::string site = "https://example.org/cut";
    // Points along the last line: its first glyph, the ellipsis, its last
    // glyph and past its end.
    struct Expected {
        std::string first, ellipsis, last, beyond;
    };
    struct Case {
        const char* name;
        std::vector<TextRun> runs;
        TruncationMode truncation;
        int lineLimit;
        Expected expected;
    };
    const Case cases[] = {
        {"tail",
         {run("Open the full project guide now", site)},
         TruncationMode::Tail,
         1,
         {site, "", "", ""}},
        {"head",
         {run("Open the full project guide now", site)},
         TruncationMode::Head,
         1,
         {"", "", site, ""}},
        {"middle",
         {run("Plain words first, "), run("then the linked end", site)},
         TruncationMode::Middle,
         1,
         {"", "", site, ""}},
        {"second line",
         {run("Plain words first, "), run("then a linked part that goes on", site)},
         TruncationMode::Tail,
         2,
         {site, "", "", ""}},
        {"link cut off",
         {run("Plain words first and more of them, "), run("hidden", site)},
         TruncationMode::Tail,
         1,
         {"", "", "", ""}},
    };
    const double width = metrics.horizontalAdvance("Open the full pro");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextContent content;
        content.runs = c.runs;
        content.truncation = c.truncation;
        content.lineLimit = c.lineLimit;
        const auto prepared = PreparedText::make(content, environment, width, std::nullopt);
        ASSERT_TRUE(prepared->truncated());
        ASSERT_EQ(prepared->lineCount(), c.lineLimit);
        // The last line, elided as it is shown, to find the ellipsis in it.
        QString whole;
        for (const TextRun& r : c.runs) whole += QString::fromStdString(r.text);
        const QString lastLine = c.lineLimit == 1 ? whole : whole.mid(whole.indexOf("then"));
        const QString cut =
            metrics.elidedText(lastLine,
                               c.truncation == TruncationMode::Tail   ? Qt::ElideRight
                               : c.truncation == TruncationMode::Head ? Qt::ElideLeft
                                                                      : Qt::ElideMiddle,
                               width);
        const qsizetype dots = cut.indexOf(QChar(0x2026));
        ASSERT_GE(dots, 0) << cut.toStdString();
        const double ellipsis = metrics.horizontalAdvance(cut.left(dots)) +
                                metrics.horizontalAdvance(QChar(0x2026)) / 2;
        const double y = prepared->size().height() - 4;
        const double right = prepared->size().width();
        EXPECT_EQ(prepared->linkAt({2, y}), c.expected.first);
        EXPECT_EQ(prepared->linkAt({ellipsis, y}), c.expected.ellipsis);
        EXPECT_EQ(prepared->linkAt({right - 2, y}), c.expected.last);
        EXPECT_EQ(prepared->linkAt({right + 10, y}), c.expected.beyond);
    }
}

}  // namespace
}  // namespace zuv::kit
