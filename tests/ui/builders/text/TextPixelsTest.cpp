// Texts painted offscreen: strikethroughs and underlines lie under their
// own runs in their own colours, also on a cut last line, and a baseline
// offset raises its run.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/builders/controls/HostedTree.h"

#include <QImage>

namespace zuv::ui {
namespace {

struct Span {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    bool empty() const { return right < 0; }
};

// Where pixels that `matches` accepts lie within `frame`, in the host's points.
template <class Match>
Span spanOf(const QImage& image, double scale, const QRectF& frame, Match matches) {
    Span span;
    const QRect pixels((frame.topLeft() * scale).toPoint(),
                       (frame.bottomRight() * scale).toPoint());
    for (int y = std::max(0, pixels.top()); y <= std::min(image.height() - 1, pixels.bottom());
         ++y) {
        for (int x = std::max(0, pixels.left()); x <= std::min(image.width() - 1, pixels.right());
             ++x) {
            if (!matches(image.pixelColor(x, y))) continue;
            span.left = std::min(span.left, int(x / scale));
            span.right = std::max(span.right, int(x / scale));
            span.top = std::min(span.top, int(y / scale));
            span.bottom = std::max(span.bottom, int(y / scale));
        }
    }
    return span;
}

bool red(const QColor& c) {
    return c.red() > 150 && c.green() < 110 && c.blue() < 110;
}
bool blue(const QColor& c) {
    return c.blue() > 150 && c.red() < 110 && c.green() < 140;
}
bool ink(const QColor& c) {
    return c.lightness() < 110;
}

class TextPixels : public testing::HostedTree {
  public:
    QImage paint(const std::string& children) {
        show(R"({"id":"col","type":"VStack","props":{"alignment":"leading"},"children":[)" +
             children + "]}");
        image = host.grabImage();
        scale = image.width() / double(host.width());
        return image;
    }
    QRectF frame(const std::string& id) const { return host.frameOf(id).value_or(QRectF()); }

    QImage image;
    double scale = 1;
};

TEST_F(TextPixels, LinesLieUnderTheirOwnRunsInTheirOwnColours) {
    paint(R"({"id":"a","type":"Text","props":{"attributedStrings":[{"content":"plain "},
        {"content":"struck","styles":{"strikethrough":true,"strikethroughColor":"red"}},
        {"content":" under","styles":{"underline":true,"underlineColor":"blue"}}]}},
        {"id":"p","type":"Text","props":{"content":"plain "}},
        {"id":"ps","type":"Text","props":{"content":"plain struck"}})");
    const Span struck = spanOf(image, scale, frame("a"), red);
    ASSERT_FALSE(struck.empty());
    EXPECT_GE(struck.left, frame("p").right() - 2);
    EXPECT_LE(struck.right, frame("ps").right() + 1);
    // Through the middle of the letters.
    EXPECT_GT(struck.top, frame("a").top() + frame("a").height() * 0.3);
    EXPECT_LT(struck.bottom, frame("a").top() + frame("a").height() * 0.75);
    const Span under = spanOf(image, scale, frame("a"), blue);
    ASSERT_FALSE(under.empty());
    EXPECT_GE(under.left, frame("ps").right() - 2);
    EXPECT_GT(under.top, frame("a").top() + frame("a").height() * 0.7);
}

TEST_F(TextPixels, APlainStrikethroughTakesTheTextColourAndAColourAloneDrawsNothing) {
    paint(R"({"id":"a","type":"Text","props":{"content":"struck",
        "textStyles":{"strikethrough":true}},
        "modifiers":[{"type":"foregroundColor","args":{"color":"red"}}]},
        {"id":"b","type":"Text","props":{"content":"clean",
        "textStyles":{"strikethroughColor":"blue"}}})");
    const Span text = spanOf(image, scale, frame("a"), red);
    ASSERT_FALSE(text.empty());
    // A line runs through the letters: some row is red from end to end.
    int longest = 0;
    for (int y = int(text.top * scale); y <= int((text.bottom + 1) * scale); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = red(image.pixelColor(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    EXPECT_GT(longest / scale, frame("a").width() * 0.8);
    EXPECT_TRUE(spanOf(image, scale, frame("b"), blue).empty());
}

TEST_F(TextPixels, ACutLastLineKeepsEachRunsStyle) {
    paint(R"({"id":"a","type":"Text","props":{"attributedStrings":[
        {"content":"aaaa bbbb","styles":{"strikethrough":true,"strikethroughColor":"red"}},
        {"content":" cccc dddd eeee ffff gggg hhhh iiii"}],"textStyles":{"lineLimit":1}},
        "modifiers":[{"type":"frame","args":{"width":150.0}}]},
        {"id":"s","type":"Text","props":{"content":"aaaa bbbb"}})");
    const Span struck = spanOf(image, scale, frame("a"), red);
    ASSERT_FALSE(struck.empty());
    EXPECT_LE(struck.right, frame("a").left() + frame("s").width() + 2);
    EXPECT_GT(spanOf(image, scale, frame("a"), ink).right,
              frame("a").left() + frame("s").width() + 20);
}

TEST_F(TextPixels, ABaselineOffsetRaisesItsRun) {
    paint(R"({"id":"row","type":"HStack","props":{"spacing":20.0},"children":[
        {"id":"flat","type":"Text","props":{"content":"x"}},
        {"id":"up","type":"Text","props":{"content":"x","textStyles":{"baselineOffset":5.0}}},
        {"id":"seg","type":"Text","props":{"attributedStrings":[
            {"content":"x","styles":{"baselineOffset":-3.0}}]}}]})");
    const Span flat = spanOf(image, scale, frame("flat").adjusted(0, -10, 0, 10), ink);
    const Span up = spanOf(image, scale, frame("up").adjusted(0, -10, 0, 10), ink);
    const Span down = spanOf(image, scale, frame("seg").adjusted(0, -10, 0, 10), ink);
    ASSERT_FALSE(flat.empty() || up.empty() || down.empty());
    EXPECT_NEAR(flat.bottom - up.bottom, 5, 1);
    EXPECT_NEAR(down.bottom - flat.bottom, 3, 1);
}

}  // namespace
}  // namespace zuv::ui
