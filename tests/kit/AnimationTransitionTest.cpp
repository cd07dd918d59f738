#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "ViewsTestSupport.h"
#include "kit/animation/AnimatedValue.h"
#include "kit/animation/ContentCrossfade.h"
#include "kit/animation/TransitionEffect.h"

inline void PrintTo(const zuv::kit::Presentation& p, std::ostream* os) {
    *os << "opacity " << p.opacity << " scale " << p.scale << " translation (" << p.translation.x()
        << "," << p.translation.y() << ") blur " << p.blur;
}

namespace zuv::kit {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr auto kIn = TransitionPhase::Insertion;
constexpr auto kOut = TransitionPhase::Removal;

// A 20×10 view at (40, 30) in a 100×100 container.
const QRectF kFrame(40, 30, 20, 10);
const QRectF kContainer(0, 0, 100, 100);

Presentation moved(double x, double y) {
    return Presentation::moved({x, y});
}
Presentation faded(double opacity) {
    return Presentation::faded(opacity);
}
Presentation scaled(double scale) {
    return Presentation::scaled(scale);
}

Keyframe keyframe(double progress, std::optional<double> opacity, std::optional<double> scale,
                  std::optional<double> blur, std::optional<double> offsetX) {
    Keyframe frame;
    frame.progress = progress;
    frame.opacity = opacity;
    frame.scale = scale;
    frame.blur = blur;
    frame.offsetX = offsetX;
    return frame;
}

TEST(AnimationTransition, EffectsAtAProgress) {
    const struct {
        const char* name;
        Transition transition;
        TransitionPhase phase;
        double progress;
        Presentation expected;
    } cases[] = {
        {"identity", Transition::identity(), kIn, 0, {}},
        {"opacity half in", Transition::opacity(), kIn, 0.5, faded(0.5)},
        {"opacity gone", Transition::opacity(), kOut, 0, faded(0)},
        {"scale", Transition::scale(), kIn, 0.25, scaled(0.25)},
        {"slide enters from the leading edge", Transition::slide(), kIn, 0, moved(-60, 0)},
        {"slide leaves by the trailing edge", Transition::slide(), kOut, 0, moved(60, 0)},
        {"move top half way", Transition::move(Edge::Top), kIn, 0.5, moved(0, -20)},
        {"move bottom", Transition::move(Edge::Bottom), kOut, 0, moved(0, 70)},
        {"in place", Transition::move(Edge::Bottom), kOut, 1, {}},
        {"push enters fading from its edge", Transition::push(Edge::Leading), kIn, 0,
         faded(0).combined(moved(-60, 0))},
        {"push leaves by the opposite edge", Transition::push(Edge::Leading), kOut, 0.5,
         faded(0.5).combined(moved(30, 0))},
        {"asymmetric insertion", Transition::asymmetric(Transition::opacity(), Transition::scale()),
         kIn, 0.5, faded(0.5)},
        {"asymmetric removal", Transition::asymmetric(Transition::opacity(), Transition::scale()),
         kOut, 0.5, scaled(0.5)},
        {"combined", Transition::combined({Transition::opacity(), Transition::scale()}), kIn, 0.5,
         faded(0.5).combined(scaled(0.5))},
        {"combined of nothing", Transition::combined({}), kIn, 0, {}},
        {"keyframes continue past their range",
         Transition::custom({keyframe(0.75, 1, {}, 4, {}), keyframe(0.25, 0, {}, {}, 10)}), kIn, 0,
         faded(-0.5).combined(moved(15, 0))},
        {"keyframes between",
         Transition::custom({keyframe(0, {}, 2, {}, {}), keyframe(1, {}, {}, {}, {})}), kOut, 0.5,
         scaled(1.5)},
        {"a non-finite progress is in place", Transition::opacity(), kOut, kNaN, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transitionEffect(c.transition, c.phase, c.progress, kFrame, kContainer),
                  c.expected.sanitized())
            << c.name;
    }
}

// Keyframes close together extend steeply: the blur they ask for past their
// range is bounded, and never negative.
TEST(AnimationTransition, KeyframeBlurStaysWithinItsBound) {
    const Transition steep =
        Transition::custom({keyframe(0, {}, {}, 0, {}), keyframe(1e-9, {}, {}, 100, {})});
    const Transition gentle =
        Transition::custom({keyframe(0, {}, {}, 10, {}), keyframe(1, {}, {}, 20, {})});
    const struct {
        const char* name;
        Transition transition;
        double progress;
        double blur;
    } cases[] = {
        {"far past the last keyframe", steep, 1, kMaxPresentedBlur},
        {"far before the first keyframe", steep, -0.5, 0},
        {"within the bound, untouched", gentle, 0.5, 15},
        {"combined blurs add up to the bound at most",
         Transition::combined({gentle, gentle, gentle, gentle, gentle, gentle}), 1, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transitionEffect(c.transition, kIn, c.progress, kFrame, kContainer).blur, c.blur)
            << c.name;
    }
}

TEST(AnimationTransition, WithoutAContainerMovesByItsOwnSize) {
    for (const QRectF& container : {QRectF(), QRectF(0, 0, kNaN, 10)}) {
        EXPECT_EQ(transitionEffect(Transition::move(Edge::Trailing), kIn, 0, kFrame, container),
                  moved(20, 0));
    }
}

TEST(AnimationTransition, RemovalWithOpacityFadesOverTime) {
    ManualAnimationClock clock;
    AnimatedValue<double> presence(1);
    presence.animate(0, Animation::linear(1), clock);
    auto opacityNow = [&] {
        return transitionEffect(Transition::opacity(), kOut, presence.presented(clock), kFrame,
                                kContainer)
            .opacity;
    };
    EXPECT_DOUBLE_EQ(opacityNow(), 1);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(opacityNow(), 0.5);
    clock.advance(0.5);
    EXPECT_DOUBLE_EQ(opacityNow(), 0);
    EXPECT_FALSE(presence.isAnimating(clock.now()));
}

TEST(AnimationTransition, ContentCrossfades) {
    const struct {
        ContentTransition transition;
        double progress;
        ContentCrossfade expected;
    } cases[] = {
        {ContentTransition::Identity, 0, {0, 1}},
        {ContentTransition::Opacity, 0, {1, 0}},
        {ContentTransition::Opacity, 0.25, {0.75, 0.25}},
        {ContentTransition::Interpolate, 0.5, {0.5, 0.5}},
        {ContentTransition::NumericTextDown, 2, {0, 1}},
        {ContentTransition::NumericText, -1, {1, 0}},
        {ContentTransition::Opacity, kNaN, {0, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentCrossfade::at(c.transition, c.progress), c.expected);
}

}  // namespace
}  // namespace zuv::kit
