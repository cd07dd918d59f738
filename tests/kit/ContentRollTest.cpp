// Content transitions of texts on the host's manual clock: under numeric
// text the changed characters roll (up when counting up, down when counting
// down) and never overlap the new ones, while the characters both numbers
// share stand still; interpolating texts blend their glyphs' shapes.

#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <string>

#include "ViewsTestSupport.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {
namespace {

class ContentRoll : public ::testing::Test {
  protected:
    ContentRoll() {
        host.resize(200, 100);
        host.setAnimationClock(clock);
    }

    // `number` in `colour` at 40 points, in a white page under a one-second
    // linear animation watching `key`.
    View page(const std::string& number, Color colour, ContentTransition transition, int key) {
        const View shown = text(number)
                               .font(Font::system(40))
                               .foregroundColor(colour)
                               .withId("number")
                               .contentTransition(transition);
        return zstack({shown}, Alignment::topLeading())
            .animation(Animation::linear(1), std::uint64_t(key))
            .frame(200, 100, Alignment::topLeading())
            .background(color(Color::white()));
    }

    QImage at(double seconds) {
        clock->advance(seconds - stepped);
        stepped = seconds;
        host.showAnimationFrame();
        return host.grabImage();
    }

    std::shared_ptr<ManualAnimationClock> clock = std::make_shared<ManualAnimationClock>();
    ViewHost host;
    double stepped = 0;
};

// How many pixels of `image` within `area` have a colour `counts` takes.
template <class Counts>
int pixelsIn(const QImage& image, const QRect& area, Counts counts) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) count += counts(image.pixelColor(x, y));
    }
    return count;
}

// How many pixels lean clearly to red, and to blue.
struct Ink {
    int red = 0;
    int blue = 0;
};
Ink inkIn(const QImage& image, const QRect& area) {
    return {pixelsIn(image, area, [](QColor c) { return c.red() - c.blue() > 60; }),
            pixelsIn(image, area, [](QColor c) { return c.blue() - c.red() > 60; })};
}

TEST_F(ContentRoll, ChangedDigitsRollWithoutOverlapping) {
    const struct {
        const char* name;
        ContentTransition transition;
        bool oldOnTop;  // halfway, the old digits are in the upper half
    } cases[] = {
        {"up", ContentTransition::NumericText, true},
        {"down", ContentTransition::NumericTextDown, false},
    };
    const Color red = Color::rgb(1, 0, 0), blue = Color::rgb(0, 0, 1);
    for (const auto& c : cases) {
        host.render(page("100", red, c.transition, 1));
        host.render(page("999", blue, c.transition, 2));
        stepped = 0;
        const QImage half = at(0.5);
        QDir().mkpath("views-gallery");
        half.save(QString("views-gallery/roll-%1.png").arg(c.name));
        const QRect frame = host.frameOf("number").value_or(QRectF()).toAlignedRect();
        ASSERT_FALSE(frame.isEmpty()) << c.name;
        QRect upper = frame, lower = frame;
        upper.setBottom(frame.center().y() - 2);
        lower.setTop(frame.center().y() + 2);
        const Ink top = inkIn(half, upper), bottom = inkIn(half, lower);
        const Ink& oldHalf = c.oldOnTop ? top : bottom;
        const Ink& newHalf = c.oldOnTop ? bottom : top;
        EXPECT_GT(oldHalf.red, 20) << c.name;
        EXPECT_EQ(oldHalf.blue, 0) << c.name;
        EXPECT_GT(newHalf.blue, 20) << c.name;
        EXPECT_EQ(newHalf.red, 0) << c.name;
        const QImage done = at(1.5);
        EXPECT_EQ(inkIn(done, frame).red, 0) << c.name;
        clock->advance(1);
    }
}

TEST_F(ContentRoll, SharedDigitsStandStill) {
    const Color black = Color::rgb(0, 0, 0);
    host.render(page("123", black, ContentTransition::NumericText, 1));
    host.render(page("129", black, ContentTransition::NumericText, 2));
    const QImage half = at(0.5);
    const QImage done = at(2);
    const QRectF frame = host.frameOf("number").value_or(QRectF());
    ASSERT_FALSE(frame.isEmpty());
    // The leading "12", well clear of the rolling last digit.
    const QRect shared =
        QRectF(frame.x(), frame.y(), frame.width() * 0.55, frame.height()).toAlignedRect();
    EXPECT_EQ(half.copy(shared), done.copy(shared));
    const QRect last =
        QRectF(frame.x() + frame.width() * 0.7, frame.y(), frame.width() * 0.3, frame.height())
            .toAlignedRect();
    EXPECT_NE(half.copy(last), done.copy(last));
}

// How many pixels are drawn solid, and half through.
struct Coverage {
    int solid = 0;
    int half = 0;
};
Coverage coverageIn(const QImage& image, const QRect& area) {
    return {
        pixelsIn(image, area, [](QColor c) { return c.lightness() < 60; }),
        pixelsIn(image, area, [](QColor c) { return c.lightness() > 100 && c.lightness() < 180; })};
}

TEST_F(ContentRoll, InterpolatedTextsOfAsManyGlyphsBlendTheirShapes) {
    const struct {
        const char* from;
        const char* to;
        bool blends;  // else it crossfades
    } cases[] = {{"1", "7", true}, {"23", "57", true}, {"1", "10", false}};
    const Color black = Color::rgb(0, 0, 0);
    int key = 0;
    // The change from `from` to `to` halfway through.
    const auto halfway = [&](const char* from, const char* to, ContentTransition transition) {
        host.render(page(from, black, transition, key));
        host.render(page(to, black, transition, ++key));
        stepped = 0;
        const QImage half = at(0.5);
        at(1.5);
        return half;
    };
    QDir().mkpath("views-gallery");
    for (const auto& c : cases) {
        const QImage blended = halfway(c.from, c.to, ContentTransition::Interpolate);
        const QImage faded = halfway(c.from, c.to, ContentTransition::Opacity);
        blended.save(QString("views-gallery/interpolate-%1-%2.png").arg(c.from, c.to));
        if (!c.blends) {
            EXPECT_EQ(blended, faded) << c.from;
            continue;
        }
        // Halfway, a crossfade shows both texts at half strength; a blend
        // shows one shape between them, drawn solid.
        const QRect frame = host.frameOf("number").value_or(QRectF()).toAlignedRect();
        const Coverage blend = coverageIn(blended, frame), fade = coverageIn(faded, frame);
        EXPECT_GT(blend.solid, 2 * fade.solid) << c.from;
        EXPECT_LT(2 * blend.half, fade.half) << c.from;
    }
}

}  // namespace
}  // namespace zuv::kit
