#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ModifierTesting.h"
#include "ui/FontManager.h"
#include "ui/rendering/modifiers/AnimationNames.h"
#include "ui/rendering/modifiers/FontNames.h"
#include "ui/rendering/modifiers/ProgressStyles.h"
#include "ui/rendering/modifiers/TransitionNames.h"

// Qt last: its keyword macros clash with our names.
#include "kit/Views.h"

namespace zuv::ui {
namespace {

using kit::Animation;
using testing::modifier;
using testing::Mp;

struct AnimationCase {
    const char* type;
    std::optional<double> duration, delay, response, damping;
    Animation expected;
};

TEST(AnimationNames, CurvesDefaultsAndDelays) {
    const std::optional<double> none;
    const AnimationCase cases[] = {
        {"EaseInOut", none, none, none, none, Animation::easeInOut(0.3)},
        {"SPRING", none, none, none, 0.5, Animation::spring(0.3, 0.5)},
        {"spring", 9.0, none, none, none, Animation::spring(0.3, 0.7)},
        {"wobble", 2.0, none, none, none, Animation{}},
        {"wobble", none, 1.0, none, none, Animation{}.delayed(1)},
        {"", none, none, none, none, Animation{}},
        {"linear", none, 0.0, none, none, Animation::linear(0.3)},
        {"linear", none, -1.0, none, none, Animation::linear(0.3)},
        {"linear", none, NAN, none, none, Animation::linear(0.3)},
        {"easeout", 2.0, 0.5, none, none, Animation::easeOut(2).delayed(0.5)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(zuvAnimation(c.type, c.duration, c.delay, c.response, c.damping), c.expected)
            << c.type;
    }
}

TEST(AnimationNames, FromModifierArguments) {
    const auto spring = modifier(
        "animation",
        Mp::map({{"animationType", "spring"}, {"springResponse", 0.5}, {"animationDelay", 0.25}}));
    EXPECT_EQ(animationFromArgs(spring.args), Animation::spring(0.5, 0.7).delayed(0.25));
    EXPECT_EQ(animationFromArgs(modifier("animation").args), Animation{});
}

TEST(FontNames, WeightsCompareLowercased) {
    const std::string semibold = "SemiBold", unknown = "hefty";
    EXPECT_EQ(zuvFontWeight(&semibold), kit::FontWeight::Semibold);
    EXPECT_EQ(zuvFontWeight(&unknown), kit::FontWeight::Regular);
    EXPECT_EQ(zuvFontWeight(nullptr), kit::FontWeight::Regular);
}

TEST(FontNames, StylesCustomFontsAndFallbacks) {
    const std::string bold = "bold";
    EXPECT_EQ(zuvFont("LARGETITLE", 40, &bold), kit::Font::textStyle(kit::TextStyle::LargeTitle));
    EXPECT_EQ(zuvFont("Title2", std::nullopt, nullptr),
              kit::Font::textStyle(kit::TextStyle::Title2));
    // A space before the digit makes it a custom name, which falls back.
    EXPECT_EQ(zuvFont("title 2", 13, &bold), kit::Font::system(13, kit::FontWeight::Bold));
    EXPECT_EQ(zuvFont("DejaVu Serif", 13, &bold), kit::Font::custom("DejaVu Serif", 13));
    EXPECT_EQ(zuvFont("DejaVu Serif", std::nullopt, nullptr),
              kit::Font::textStyle(kit::TextStyle::Body));
}

TEST(FontNames, DriverFontsResolveThroughTheFontManager) {
    const std::string iconFont =
        "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    // Unknown to the manager: the name is tried as an installed family.
    EXPECT_EQ(zuvFont("Brand Icons", 12, nullptr), kit::Font::system(12, kit::FontWeight::Regular));
    FontManager::shared().registerFonts({{"Brand Icons", iconFont}});
    EXPECT_EQ(zuvFont("Brand Icons", 12, nullptr), kit::Font::custom("Material Icons", 12));
    const std::string missing = "/nowhere/font.ttf";
    EXPECT_EQ(zuvFont("body", 12, nullptr, &missing), kit::Font::textStyle(kit::TextStyle::Body))
        << "a path that cannot register changes nothing";
}

TEST(TransitionNames, KeyframesSortWithNotANumberLast) {
    auto frame = [](double progress, std::optional<double> opacity = std::nullopt) {
        view::CustomKeyframe keyframe;
        keyframe.progress = progress;
        if (opacity) {
            keyframe.modifiers.emplace();
            keyframe.modifiers->opacity = opacity;
        }
        return keyframe;
    };
    const auto sorted = parseKeyframes(
        {frame(NAN), frame(1, 1), frame(0.5), frame(NAN, 0.2), frame(0, 0), frame(0.5, 0.7)});
    ASSERT_EQ(sorted.size(), 6u);
    EXPECT_EQ(sorted[0].progress, 0);
    EXPECT_EQ(sorted[1].progress, 0.5);
    EXPECT_EQ(sorted[1].opacity, std::nullopt);  // equal progress keeps list order
    EXPECT_EQ(sorted[2].opacity, 0.7);
    EXPECT_EQ(sorted[3].progress, 1);
    EXPECT_TRUE(std::isnan(sorted[4].progress) && std::isnan(sorted[5].progress));
    EXPECT_EQ(sorted[5].opacity, 0.2);

    const auto outOfOrder = parseKeyframes({frame(1, 1), frame(0, 0)});
    EXPECT_DOUBLE_EQ(kit::interpolateKeyframes(outOfOrder, 0.5).opacity, 0.5);
    const auto inner = parseKeyframes({frame(0.25, 0), frame(0.75, 1)});
    EXPECT_DOUBLE_EQ(kit::interpolateKeyframes(inner, 0).opacity, -0.5);
    EXPECT_DOUBLE_EQ(kit::interpolateKeyframes(inner, 1).opacity, 1.5);
}

TEST(ProgressStyles, StyleThenTint) {
    const kit::View base = kit::progress({});
    const std::string circular = "Circular", unknown = "bar", tint = "nonsense";
    EXPECT_EQ(applyProgressStyles(base, &circular, nullptr).dump(),
              "Environment styles={progress=circular}\n  Progress\n");
    EXPECT_EQ(applyProgressStyles(base, &unknown, &tint).dump(),
              "Environment tint=primary\n  Progress\n");
    EXPECT_EQ(applyProgressStyles(base, nullptr, nullptr).dump(), base.dump());
}

}  // namespace
}  // namespace zuv::ui
