#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ViewsTestSupport.h"
#include "kit/animation/AnimatedValue.h"

namespace zuv::kit {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(AnimationValue, LinearIsHalfwayAtHalfTheDuration) {
    ManualAnimationClock clock;
    AnimatedFrame frame(QRectF(0, 0, 10, 10));
    AnimatedOffset offset(QPointF(0, 0));
    AnimatedOpacity opacity(1);
    AnimatedColor colour(Color::black());
    const Animation linear = Animation::linear(1);
    frame.animate(QRectF(100, 50, 30, 10), linear, clock);
    offset.animate(QPointF(-20, 40), linear, clock);
    opacity.animate(0, linear, clock);
    colour.animate(Color::white(), linear, clock);

    clock.advance(0.5);
    EXPECT_EQ(frame.presented(clock), QRectF(50, 25, 20, 10));
    EXPECT_EQ(offset.presented(clock), QPointF(-10, 20));
    EXPECT_DOUBLE_EQ(opacity.presented(clock), 0.5);
    EXPECT_EQ(colour.presented(clock), Color::rgb(0.5, 0.5, 0.5));
    EXPECT_TRUE(clock.isRunning());

    clock.advance(0.5);
    EXPECT_EQ(frame.presented(clock), QRectF(100, 50, 30, 10));
    EXPECT_EQ(colour.presented(clock), Color::white());
    EXPECT_FALSE(opacity.isAnimating(clock.now()));
    EXPECT_FALSE(clock.isRunning());
}

TEST(AnimationValue, RetargetsFromWhatIsShown) {
    ManualAnimationClock clock;
    AnimatedScale scale(0);
    scale.animate(100, Animation::linear(1), clock);
    clock.advance(0.5);
    scale.animate(0, Animation::linear(1), clock);
    EXPECT_DOUBLE_EQ(scale.presented(clock), 50);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(scale.presented(clock), 25);

    // An unchanged target, animated or set, leaves the change running.
    scale.animate(0, Animation::linear(5), clock);
    scale.set(0);
    EXPECT_DOUBLE_EQ(scale.presented(clock), 25);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(scale.presented(clock), 0);
}

TEST(AnimationValue, SetJumps) {
    ManualAnimationClock clock;
    AnimatedOpacity opacity(0);
    opacity.animate(1, Animation::linear(1), clock);
    clock.advance(0.25);
    opacity.set(0.75);
    EXPECT_DOUBLE_EQ(opacity.presented(clock), 0.75);
    EXPECT_FALSE(opacity.isAnimating(clock.now()));
}

TEST(AnimationValue, DelayHoldsTheStart) {
    ManualAnimationClock clock;
    AnimatedOpacity opacity(0);
    opacity.animate(1, Animation::linear(1).delayed(0.5), clock);
    clock.advance(0.25);
    EXPECT_DOUBLE_EQ(opacity.presented(clock), 0);
    clock.advance(0.75);
    EXPECT_DOUBLE_EQ(opacity.presented(clock), 0.5);
}

TEST(AnimationValue, SpringOvershootsThenSettles) {
    ManualAnimationClock clock;
    AnimatedOffset offset(QPointF(0, 0));
    const Animation spring = Animation::spring(0.3, 0.5);
    offset.animate(QPointF(100, 0), spring, clock);
    double highest = 0;
    while (offset.isAnimating(clock.now())) {
        clock.advance(1.0 / 60);
        highest = std::max(highest, offset.presented(clock).x());
    }
    EXPECT_GT(highest, 100);
    EXPECT_LT(highest, 200);
    EXPECT_EQ(offset.presented(clock), QPointF(100, 0));
    EXPECT_FALSE(clock.isRunning());
}

TEST(AnimationValue, HostileTimingsEndAndDoNotCrash) {
    auto with = [](auto change) {
        Animation animation = Animation::linear(1);
        change(animation);
        return animation;
    };
    const Animation cases[] = {
        with([](Animation& a) { a.duration = kNaN; }),
        with([](Animation& a) { a.duration = kInf; }),
        with([](Animation& a) { a.duration = -1; }),
        with([](Animation& a) { a.delay = kInf; }),
        with([](Animation& a) { a.delay = kNaN; }),
        with([](Animation& a) {
            a.curve = AnimationCurve::Spring;
            a.response = kInf;
            a.damping = kNaN;
        }),
        with([](Animation& a) {
            a.curve = AnimationCurve::Spring;
            a.response = 0;
            a.damping = -kInf;
        }),
    };
    for (const Animation& animation : cases) {
        ManualAnimationClock clock;
        AnimatedOpacity opacity(0);
        opacity.animate(1, animation, clock);
        clock.advance(60);
        EXPECT_DOUBLE_EQ(opacity.presented(clock), 1) << animation.describe();
        EXPECT_FALSE(clock.isRunning()) << animation.describe();
    }
}

TEST(AnimationValue, ColoursMixWhereTheyCan) {
    const struct {
        Color from, to, expected;
    } cases[] = {
        {Color::rgb(1, 0, 0), Color::rgb(0, 0, 1, 0), Color::rgb(0.5, 0, 0.5, 0.5)},
        {Color::accent(), Color::accent().opacity(0), Color::accent().opacity(0.5)},
        {Color::primary(), Color::rgb(1, 1, 1), Color::rgb(1, 1, 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(interpolate(c.from, c.to, 0.5), c.expected);
    EXPECT_EQ(interpolate(Color::black(), Color::white(), 1.5), Color::white());
}

TEST(AnimationValue, ManualClockOnlyMovesForward) {
    ManualAnimationClock clock;
    for (double step : {1.0, -1.0, kNaN, kInf}) clock.advance(step);
    EXPECT_EQ(clock.now(), 1);
    ElapsedAnimationClock wall;
    EXPECT_GE(wall.now(), 0);
    EXPECT_FALSE(wall.isRunning());
}

}  // namespace
}  // namespace zuv::kit
