// Underlines and strike-out lines of text runs are drawn under and through
// their own glyphs on painters of any scale.

#include <gtest/gtest.h>

#include <QImage>

#include "ViewsTestSupport.h"
#include "kit/paint/ViewPainter.h"

namespace zuv::kit {
namespace {

View decorated(bool underline, bool strikethrough) {
    TextContent content;
    TextRun run;
    run.text = "Decorated";
    run.underline = underline;
    run.strikethrough = strikethrough;
    content.runs = {run};
    return text(content).withId("text").frame(300, 160);
}

// The pixels that differ between two images of the same size, as a bounding box in points.
QRectF changedArea(const QImage& a, const QImage& b, double scale) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
        }
    }
    return QRectF(box.x() / scale, box.y() / scale, box.width() / scale, box.height() / scale);
}

TEST(TextDecorationPaint, LinesStayOnTheirGlyphsAtEveryScale) {
    const QSizeF size(300, 160);
    const QRectF glyphs = testing::frameOf(decorated(false, false), size, "text");
    struct Case {
        bool underline;
        bool strikethrough;
        double scale;
    };
    for (const Case c :
         {Case{true, false, 1}, Case{true, false, 2}, Case{false, true, 2}, Case{true, true, 3}}) {
        SCOPED_TRACE(::testing::Message() << "underline " << c.underline << " strike "
                                          << c.strikethrough << " scale " << c.scale);
        const QImage plain = renderToImage(decorated(false, false), size, {}, c.scale);
        const QImage lined =
            renderToImage(decorated(c.underline, c.strikethrough), size, {}, c.scale);
        const QRectF changed = changedArea(plain, lined, c.scale);
        ASSERT_FALSE(changed.isEmpty());
        // Along the whole word, and nowhere beyond its frame (a point of slack for the line).
        EXPECT_GT(changed.width(), glyphs.width() * 0.9);
        EXPECT_TRUE(glyphs.adjusted(-1, -1, 1, 2).contains(changed))
            << "changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
            << changed.height();
    }
}

}  // namespace
}  // namespace zuv::kit
