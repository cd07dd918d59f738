// Animations in the live host, stepped on a manual clock: changes under an
// animation wrapper whose watched value changed move from what was shown to
// the new values; inserted and removed views run their transitions; changed
// content under a content transition crossfades.

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <memory>
#include <string>

#include "ViewsTestSupport.h"
#include "kit/host/ViewHost.h"

namespace zuv::kit {
namespace {

constexpr double kDuration = 1.0;

View red() {
    return color(Color::rgb(1, 0, 0));
}
View blue() {
    return color(Color::rgb(0, 0, 1));
}

// `content` at the top leading corner of a white 300×200 page, under a linear
// animation watching `key`.
View page(View content, std::uint64_t key) {
    return zstack({std::move(content)}, Alignment::topLeading())
        .animation(Animation::linear(kDuration), key)
        .frame(300, 200, Alignment::topLeading())
        .background(color(Color::white()));
}

class HostAnimation : public ::testing::Test {
  protected:
    HostAnimation() {
        host.resize(300, 200);
        host.setAnimationClock(clock);
    }

    // Steps the clock to `seconds` after the last render and grabs the frame.
    QImage at(double seconds) {
        clock->advance(seconds - stepped);
        stepped = seconds;
        host.showAnimationFrame();
        return host.grabImage();
    }

    void renderNow(const View& view) {
        host.render(view);
        stepped = 0;
    }

    std::shared_ptr<ManualAnimationClock> clock = std::make_shared<ManualAnimationClock>();
    ViewHost host;
    double stepped = 0;
};

// Whether `pixel` is within a few steps of `expected` on every channel.
::testing::AssertionResult near(QColor pixel, QColor expected) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 6; };
    if (close(pixel.red(), expected.red()) && close(pixel.green(), expected.green()) &&
        close(pixel.blue(), expected.blue())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel " << pixel.name().toStdString() << ", expected "
                                         << expected.name().toStdString();
}

const QColor kRed(255, 0, 0), kWhite(255, 255, 255), kPink(255, 128, 128), kPurple(128, 0, 128);

struct ChangeCase {
    const char* name;
    View before, after;
    QPoint probe;
    QColor half;                      // the probe at half the duration
    std::optional<QRectF> halfFrame;  // of "box", when it moves
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class HostAnimatedChange : public HostAnimation,
                           public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(HostAnimatedChange, MovesFromWhatWasShownAndJumpsWithoutAChangedKey) {
    const ChangeCase& c = GetParam();
    renderNow(page(c.before, 1));
    const QColor start = at(0).pixelColor(c.probe);
    ASSERT_FALSE(near(start, c.half));
    renderNow(page(c.after, 2));
    EXPECT_TRUE(near(at(0).pixelColor(c.probe), start)) << "starts from what was shown";
    EXPECT_TRUE(near(at(kDuration / 2).pixelColor(c.probe), c.half)) << "half way";
    if (c.halfFrame) {
        EXPECT_EQ(host.frameOf("box"), c.halfFrame);
    }
    at(kDuration);
    // Back again under the same key: the change shows at once.
    renderNow(page(c.before, 2));
    EXPECT_TRUE(near(at(kDuration / 2).pixelColor(c.probe), start)) << "jumps without a new key";
}

const ChangeCase kChanges[] = {
    {"frame",
     red().frame(40, 40).withId("box"),
     red().frame(240, 40).withId("box"),
     {130, 20},
     kRed,
     QRectF(0, 0, 140, 40)},
    {"offset",
     red().frame(40, 40).offset(0, 0),
     red().frame(40, 40).offset(200, 0),
     {120, 20},
     kRed,
     std::nullopt},
    {"opacity",
     red().frame(40, 40).opacity(1),
     red().frame(40, 40).opacity(0),
     {20, 20},
     kPink,
     std::nullopt},
    {"scale",
     red().frame(80, 80).scale(1, UnitPoint{0, 0}),
     red().frame(80, 80).scale(0, UnitPoint{0, 0}),
     {60, 60},
     kWhite,
     std::nullopt},
    {"colour",
     red().frame(40, 40),
     color(Color::rgb(0, 0, 1)).frame(40, 40),
     {20, 20},
     kPurple,
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Values, HostAnimatedChange, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostAnimation, ARemovedChildFadesOutBeforeItGoes) {
    auto rows = [](bool withSecond) {
        std::vector<View> children{red().frame(100, 40).withId("first")};
        if (withSecond)
            children.push_back(
                red().frame(100, 40).transition(Transition::opacity()).withId("second"));
        return vstack(std::move(children), HorizontalAlignment::Leading, 0);
    };
    renderNow(page(rows(true), 1));
    ASSERT_TRUE(near(at(0).pixelColor(50, 60), kRed));
    renderNow(page(rows(false), 2));
    EXPECT_EQ(host.frameOf("second"), std::nullopt);
    const QImage half = at(kDuration / 2);
    EXPECT_TRUE(near(half.pixelColor(50, 60), kPink));
    EXPECT_TRUE(near(half.pixelColor(50, 20), kRed));
    QDir().mkpath("views-gallery");
    half.save("views-gallery/host-removal-half-way.png");
    EXPECT_TRUE(near(at(kDuration).pixelColor(50, 60), kWhite));
}

struct EntranceCase {
    const char* name;
    Transition transition;
    QPoint probe;
    QColor half;
};

void PrintTo(const EntranceCase& c, std::ostream* os) {
    *os << c.name;
}

class HostEntrance : public HostAnimation, public ::testing::WithParamInterface<EntranceCase> {};

TEST_P(HostEntrance, AnInsertedChildRunsItsTransitionIn) {
    const EntranceCase& c = GetParam();
    auto rows = [&c](bool withNew) {
        std::vector<View> children{blue().frame(100, 40).withId("first")};
        if (withNew)
            children.push_back(red().frame(100, 100).transition(c.transition).withId("new"));
        return vstack(std::move(children), HorizontalAlignment::Leading, 0);
    };
    renderNow(page(rows(false), 1));
    renderNow(page(rows(true), 2));
    EXPECT_TRUE(near(at(kDuration / 2).pixelColor(c.probe), c.half));
    EXPECT_TRUE(near(at(kDuration).pixelColor(c.probe), kRed));
}

Keyframe keyframe(double progress, double opacity) {
    Keyframe frame;
    frame.progress = progress;
    frame.opacity = opacity;
    return frame;
}

const EntranceCase kEntrances[] = {
    {"opacity", Transition::opacity(), {50, 90}, kPink},
    // Half size about the centre (50, 90): the corner is still empty.
    {"scale", Transition::scale(), {10, 50}, kWhite},
    // Half way in from the trailing edge of the 300-point window.
    {"move", Transition::move(Edge::Trailing), {50, 90}, kWhite},
    {"keyframes", Transition::custom({keyframe(1, 1), keyframe(0, 0)}), {50, 90}, kPink},
};

INSTANTIATE_TEST_SUITE_P(Transitions, HostEntrance, ::testing::ValuesIn(kEntrances),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostAnimation, AChildInsertedWithoutAnAnimationShowsAtOnce) {
    auto rows = [](bool withNew) {
        std::vector<View> children{blue().frame(100, 40).withId("first")};
        if (withNew)
            children.push_back(
                red().frame(100, 100).transition(Transition::opacity()).withId("new"));
        return vstack(std::move(children), HorizontalAlignment::Leading, 0);
    };
    renderNow(page(rows(false), 1));
    renderNow(page(rows(true), 1));
    EXPECT_TRUE(near(at(0).pixelColor(50, 90), kRed));
}

TEST_F(HostAnimation, ChangedContentCrossfades) {
    auto shown = [](View content) {
        return std::move(content).frame(100, 100).contentTransition(ContentTransition::Opacity);
    };
    renderNow(page(shown(red().withId("old")), 1));
    renderNow(page(shown(blue().withId("new")), 2));
    const QColor half = at(kDuration / 2).pixelColor(50, 50);
    // Red fading out and blue fading in, both seen at once.
    EXPECT_GT(half.red(), 60);
    EXPECT_GT(half.blue(), 60);
    EXPECT_TRUE(near(at(kDuration).pixelColor(50, 50), QColor(0, 0, 255)));
}

}  // namespace
}  // namespace zuv::kit
