// Which link lies under a point of laid-out text: only the linked runs'
// characters answer, across wrapped lines, and never the space beside a line.

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "ViewsTestSupport.h"
#include "platform/views/fonts/FontResolver.h"
#include "platform/views/layout/PreparedText.h"

namespace zuv::platform::views {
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

}  // namespace
}  // namespace zuv::platform::views
