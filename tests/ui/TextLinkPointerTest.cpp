// Links in a live text under the pointer: a click opens the link wherever its
// glyphs are shown (in a line cut short too, but not on the ellipsis or past
// it), and the pointer shows a hand over them and only there.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <string>
#include <vector>

#include "ui/UrlCatcher.h"

#include "kit/Views.h"
#include "kit/fonts/FontResolver.h"
#include "kit/host/ViewHost.h"

namespace zuv::ui {
namespace {

using testing::UrlCatcher;

const std::string kGuide = "https://example.org/guide";

kit::TextRun run(std::string text, std::string link = {}) {
    kit::TextRun made;
    made.text = std::move(text);
    made.link = std::move(link);
    return made;
}

QFontMetricsF metrics() {
    return QFontMetricsF(kit::FontResolver::resolve(kit::Environment().font),
                         kit::FontResolver::referenceDevice());
}

// The text known as "t", in a frame wider than it so there is room beside it.
kit::View framed(kit::TextContent content, bool disabled = false) {
    kit::EnvironmentPatch patch;
    patch.disable = disabled;
    return kit::text(std::move(content))
        .withId("t")
        .environment(patch)
        .frame(220, 40, {kit::HorizontalAlignment::Leading, kit::VerticalAlignment::Center});
}

class TextLinkPointer : public ::testing::Test {
  protected:
    TextLinkPointer() { host.resize(300, 60); }

    QRectF textFrame() const {
        const auto frame = host.frameOf("t");
        EXPECT_TRUE(frame.has_value());
        return frame.value_or(QRectF());
    }

    UrlCatcher catcher{"https"};
    kit::ViewHost host;
};

TEST_F(TextLinkPointer, AClickOnAShownPartOfALinkCutShortOpensIt) {
    kit::TextContent content;
    content.runs = {run("Open the full project guide, with every chapter in it", kGuide)};
    content.lineLimit = 1;
    host.render(framed(content));
    const QRectF frame = textFrame();
    ASSERT_GT(metrics().horizontalAdvance(QString::fromStdString(content.runs[0].text)), 220);
    const double ellipsis = metrics().horizontalAdvance(QChar(0x2026));
    struct Case {
        const char* where;
        QPointF at;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"first letters", {frame.left() + 3, frame.center().y()}, {kGuide}},
        {"shown end", {frame.right() - ellipsis - 4, frame.center().y()}, {kGuide}},
        {"ellipsis", {frame.right() - ellipsis / 2 - 0.5, frame.center().y()}, {}},
        {"beyond", {frame.right() + 8, frame.center().y()}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        catcher.opened.clear();
        host.click(c.at);
        EXPECT_EQ(catcher.opened, c.opened);
    }
}

TEST_F(TextLinkPointer, ThePointerIsAHandOverALinkOnly) {
    kit::TextContent content;
    content.runs = {run("Read "), run("the guide", kGuide), run(" before you start")};
    const QFontMetricsF m = metrics();
    const double onGuide = m.horizontalAdvance("Read the g");
    const double afterGuide = m.horizontalAdvance("Read the guide bef");
    struct Step {
        double x;
        Qt::CursorShape cursor;
    };
    const std::vector<Step> moves = {{3, Qt::ArrowCursor},
                                     {onGuide, Qt::PointingHandCursor},
                                     {afterGuide, Qt::ArrowCursor},
                                     {onGuide, Qt::PointingHandCursor},
                                     {250, Qt::ArrowCursor}};
    struct Case {
        const char* name;
        bool disabled;
    };
    for (const Case& c : {Case{"enabled", false}, Case{"disabled", true}}) {
        SCOPED_TRACE(c.name);
        host.render(framed(content, c.disabled));
        const QRectF frame = textFrame();
        for (const Step& step : moves) {
            host.hover({frame.left() + step.x, frame.center().y()});
            EXPECT_EQ(host.cursor().shape(), c.disabled ? Qt::ArrowCursor : step.cursor) << step.x;
        }
    }
}

}  // namespace
}  // namespace zuv::ui
