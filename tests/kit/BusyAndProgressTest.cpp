// Progress views drawn and moving: a ring fills clockwise from 12 o'clock
// and takes the size of its frame; busy indicators move with the host's
// clock, repainted on a timer only while they are in sight.

#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <memory>
#include <numbers>

#include "ViewsTestSupport.h"
#include "kit/host/ViewHost.h"
#include "kit/paint/ViewPainter.h"

namespace zuv::kit {
namespace {

View styledProgress(ProgressContent content, ProgressStyle style) {
    EnvironmentPatch patch;
    patch.controls.progress = style;
    patch.tint = Color::rgb(1, 0, 0);
    return progress(std::move(content)).environment(std::move(patch));
}

bool reddish(QColor c) {
    return c.alpha() > 128 && c.red() > 160 && c.green() < 110 && c.blue() < 110;
}

TEST(BusyAndProgress, ARingFillsClockwiseFromTwelveOClockAndFillsItsFrame) {
    const QImage image = renderToImage(
        styledProgress({0.25, ""}, ProgressStyle::Circular).frame(80, 80), QSizeF(80, 80));
    QDir().mkpath("views-gallery");
    image.save("views-gallery/progress-ring-quarter.png");
    // On the ring's centre line, every 45° clockwise from 12 o'clock.
    auto at = [&](double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return image.pixelColor(QPoint(int(std::lround(40 + 32 * std::sin(a))),
                                       int(std::lround(40 - 32 * std::cos(a)))));
    };
    EXPECT_TRUE(reddish(at(45)));
    for (const double outside : {135.0, 225.0, 315.0}) {
        EXPECT_FALSE(reddish(at(outside))) << outside;
        EXPECT_GT(at(outside).alpha(), 0) << outside << ": the track spans the frame";
    }
}

TEST(BusyAndProgress, ALabelledRingKeepsItsUsualSize) {
    const View labelled = styledProgress({0.25, "Copying"}, ProgressStyle::Circular);
    const QRectF frame = testing::frameOf(labelled.withId("p").frame(200, 80), {200, 80}, "p");
    EXPECT_EQ(frame.height(), 20);
}

class BusyHost : public ::testing::Test {
  protected:
    BusyHost() {
        host.resize(200, 120);
        host.setAnimationClock(clock);
    }

    QImage after(double seconds) {
        clock->advance(seconds);
        return host.grabImage();
    }

    std::shared_ptr<ManualAnimationClock> clock = std::make_shared<ManualAnimationClock>();
    ViewHost host;
};

TEST_F(BusyHost, BusyIndicatorsMoveWithTheClock) {
    host.render(vstack({styledProgress({}, ProgressStyle::Circular).withId("spinner"),
                        styledProgress({}, ProgressStyle::Linear).withId("bar")})
                    .padding(10)
                    .background(color(Color::white())));
    const QImage first = after(0);
    const QImage later = after(0.3);
    QDir().mkpath("views-gallery");
    first.save("views-gallery/busy-first.png");
    later.save("views-gallery/busy-later.png");
    for (const char* id : {"spinner", "bar"}) {
        const QRect frame = host.frameOf(id).value_or(QRectF()).toAlignedRect();
        ASSERT_FALSE(frame.isEmpty()) << id;
        EXPECT_NE(first.copy(frame), later.copy(frame)) << id;
    }
}

TEST_F(BusyHost, BusyIndicatorsTickOnlyWhileShownAndInSight) {
    host.render(progress({}));
    EXPECT_FALSE(host.ticking()) << "not shown yet";
    host.show();
    EXPECT_TRUE(host.ticking());
    host.hide();
    EXPECT_FALSE(host.ticking());
    host.show();
    // Scrolled out of sight below 1000 points of room.
    host.render(scrollView(vstack({color(Color::white()).frame(100, 1000), progress({})}))
                    .withId("scroller"));
    EXPECT_FALSE(host.ticking());
    host.scroll({50, 50}, {0, -2000});
    EXPECT_TRUE(host.ticking());
    host.render(progress({0.5, ""}));
    EXPECT_FALSE(host.ticking()) << "a determinate indicator stands still";
}

}  // namespace
}  // namespace zuv::kit
