#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "protocol/ViewModifier.h"
#include "support/MsgpackBuilder.h"
#include "support/RecordTesting.h"

namespace zuv::view {
namespace {

using testing::Mp;
using testing::readAs;
using testing::writeAs;
using wire::Rules;

std::optional<ViewModifier> tryRead(const Mp& value, Rules rules = Rules::Frame) {
    try {
        return readAs<ViewModifier>(value, rules);
    } catch (const wire::ReadError&) {
        return std::nullopt;
    }
}

ViewModifier modifier(ModifierType type, ViewModifier::ModifierArgs args = {}) {
    return {type, std::move(args)};
}

// Arguments with one field set.
using A = ViewModifier::ModifierArgs;

template <A::Key key>
A argsWith(A::StoredOf<key> value) {
    A args;
    args.set<key>(std::move(value));
    return args;
}

TEST(ViewModifierTest, ReadsEveryNameOfTheTableExactly) {
    const std::vector<std::string> names = {
        "frame",   "padding", "margin",       "background",        "foregroundColor", "fill",
        "stroke",  "font",    "cornerRadius", "opacity",           "clipShape",       "shadow",
        "overlay", "border",  "animation",    "contentTransition", "transition",      "blendMode",
        "scale",   "offset"};
    ASSERT_EQ(names.size(), kModifierTypeNames.names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto read = tryRead(Mp::map({{"type", names[i]}, {"args", Mp::map({})}}));
        ASSERT_TRUE(read) << names[i];
        EXPECT_EQ(read->type, ModifierType(i)) << names[i];
        EXPECT_EQ(writeAs(*read), Mp::map({{"type", names[i]}, {"args", Mp::map({})}}).bytes());
    }
}

TEST(ViewModifierTest, ArgumentKeysAreTheWireNamesInOrder) {
    const std::vector<std::string> keys = {"width",
                                           "height",
                                           "maxWidth",
                                           "maxHeight",
                                           "minWidth",
                                           "minHeight",
                                           "value",
                                           "top",
                                           "leading",
                                           "bottom",
                                           "trailing",
                                           "horizontal",
                                           "vertical",
                                           "color",
                                           "lineWidth",
                                           "fontName",
                                           "fontSize",
                                           "fontWeight",
                                           "fontPath",
                                           "opacity",
                                           "animationType",
                                           "animationDuration",
                                           "animationDelay",
                                           "springResponse",
                                           "springDamping",
                                           "shape",
                                           "cornerRadius",
                                           "shadowColor",
                                           "shadowRadius",
                                           "shadowX",
                                           "shadowY",
                                           "borderColor",
                                           "borderWidth",
                                           "transitionType",
                                           "transitionConfigType",
                                           "transitionValue",
                                           "transitionInsertion",
                                           "transitionRemoval",
                                           "transitionList",
                                           "customKeyframes",
                                           "mode",
                                           "scale",
                                           "offsetX",
                                           "offsetY",
                                           "gradientType",
                                           "colors",
                                           "stops",
                                           "startPoint",
                                           "endPoint",
                                           "center",
                                           "startRadius",
                                           "endRadius",
                                           "startAngle",
                                           "endAngle",
                                           "startRadiusFraction",
                                           "endRadiusFraction"};
    EXPECT_EQ(testing::keysOf<ViewModifier::ModifierArgs>(), keys);
    EXPECT_EQ(testing::keysOf<CustomKeyframe>(),
              (std::vector<std::string>{"progress", "modifiers"}));
    EXPECT_EQ(testing::keysOf<CustomKeyframe::KeyframeModifiers>(),
              (std::vector<std::string>{"opacity", "scale", "blur", "offsetX", "offsetY"}));
}

struct Case {
    const char* what;
    Mp input;
    std::optional<ViewModifier> expected;  // nothing: the read fails
};

TEST(ViewModifierTest, AcceptsAndRejectsEncodingsUnderFrameRules) {
    const auto withArgs = [](Mp args) { return Mp::map({{"type", "frame"}, {"args", args}}); };
    const Case cases[] = {
        {"padding with empty args", Mp::map({{"type", "padding"}, {"args", Mp::map({})}}),
         modifier(ModifierType::padding)},
        {"no args", Mp::map({{"type", "padding"}}), std::nullopt},
        {"no type", Mp::map({{"args", Mp::map({})}}), std::nullopt},
        {"capitalised name", Mp::map({{"type", "Padding"}, {"args", Mp::map({})}}), std::nullopt},
        {"name outside the table", Mp::map({{"type", "rotation"}, {"args", Mp::map({})}}),
         std::nullopt},
        {"type not text", Mp::map({{"type", 3}, {"args", Mp::map({})}}), std::nullopt},
        {"type nil", Mp::map({{"type", nullptr}, {"args", Mp::map({})}}), std::nullopt},
        {"not a map", Mp("padding"), std::nullopt},
        {"args as text", Mp::map({{"type", "padding"}, {"args", "x"}}),
         modifier(ModifierType::padding)},
        {"args nil", Mp::map({{"type", "padding"}, {"args", nullptr}}),
         modifier(ModifierType::padding)},
        {"unknown argument ignored", withArgs(Mp::map({{"rotation", 45.0}})),
         modifier(ModifierType::frame)},
        {"argument nil is absent", withArgs(Mp::map({{"width", nullptr}})),
         modifier(ModifierType::frame)},
        {"maxWidth as text", withArgs(Mp::map({{"maxWidth", "infinity"}})),
         modifier(ModifierType::frame, argsWith<A::Key::maxWidth>("infinity"))},
        {"maxWidth as number", withArgs(Mp::map({{"maxWidth", 100.0}})), std::nullopt},
        {"width as float 64", withArgs(Mp::map({{"width", 100.0}})),
         modifier(ModifierType::frame, argsWith<A::Key::width>(100.0))},
        {"width as integer", withArgs(Mp::map({{"width", 100}})), std::nullopt},
        {"width as float 32", withArgs(Mp::map({{"width", Mp::float32(100)}})), std::nullopt},
        {"opacity as integer", withArgs(Mp::map({{"opacity", 1}})), std::nullopt},
        {"color as number", withArgs(Mp::map({{"color", 5}})), std::nullopt},
        {"text list as text reads empty", withArgs(Mp::map({{"transitionList", "fade"}})),
         modifier(ModifierType::frame,
                  argsWith<A::Key::transitionList>(std::vector<std::string>{}))},
        {"colors with a number", withArgs(Mp::map({{"colors", Mp::list({"red", 1})}})),
         std::nullopt},
        {"stops with an integer", withArgs(Mp::map({{"stops", Mp::list({Mp::list({0.0, 1})})}})),
         std::nullopt},
        {"stops of floats",
         withArgs(Mp::map({{"stops", Mp::list({Mp::list({0.0, 1.0}), Mp::list({})})}})),
         modifier(ModifierType::frame,
                  argsWith<A::Key::stops>(std::vector<std::vector<double>>{{0.0, 1.0}, {}}))},
        {"keyframe without progress",
         withArgs(
             Mp::map({{"customKeyframes", Mp::list({Mp::map({{"modifiers", Mp::map({})}})})}})),
         std::nullopt},
        {"keyframe with integer progress",
         withArgs(Mp::map({{"customKeyframes", Mp::list({Mp::map({{"progress", 1}})})}})),
         std::nullopt},
        {"keyframe with only progress",
         withArgs(Mp::map({{"customKeyframes", Mp::list({Mp::map({{"progress", 0.5}})})}})),
         modifier(ModifierType::frame, argsWith<A::Key::customKeyframes>(
                                           std::vector<CustomKeyframe>{{0.5, std::nullopt}}))},
        {"keyframe modifier as integer",
         withArgs(Mp::map(
             {{"customKeyframes",
               Mp::list({Mp::map({{"progress", 0.5}, {"modifiers", Mp::map({{"scale", 2}})}})})}})),
         std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tryRead(c.input), c.expected) << c.what;
    }
}

TEST(ViewModifierTest, JsonRulesTakeIntegersForFloatsButKeepContainerKinds) {
    const auto frameWith = [](Mp args) { return Mp::map({{"type", "frame"}, {"args", args}}); };
    const Case cases[] = {
        {"width as integer", frameWith(Mp::map({{"width", 100}})),
         modifier(ModifierType::frame, argsWith<A::Key::width>(100.0))},
        {"keyframe progress as integer",
         frameWith(Mp::map({{"customKeyframes", Mp::list({Mp::map({{"progress", 1}})})}})),
         modifier(ModifierType::frame, argsWith<A::Key::customKeyframes>(
                                           std::vector<CustomKeyframe>{{1.0, std::nullopt}}))},
        {"args as text", Mp::map({{"type", "frame"}, {"args", "x"}}), std::nullopt},
        {"args null", Mp::map({{"type", "frame"}, {"args", nullptr}}), std::nullopt},
        {"text list as text", frameWith(Mp::map({{"transitionList", "fade"}})), std::nullopt},
        {"maxWidth as number", frameWith(Mp::map({{"maxWidth", 100}})), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tryRead(c.input, Rules::Json), c.expected) << c.what;
    }
}

ViewModifier::ModifierArgs everyArgument() {
    ViewModifier::ModifierArgs a;
    double next = 1.0;
    int text = 0;
    std::apply(
        [&](const auto&... f) {
            const auto fill = [&](const auto& field) {
                constexpr auto key = std::remove_cvref_t<decltype(field)>::kKey;
                using Value = A::ValueOf<key>;
                if constexpr (std::is_same_v<Value, double>) {
                    a.set<key>(next++);
                } else if constexpr (std::is_same_v<Value, std::string>) {
                    a.set<key>("text" + std::to_string(text++));
                } else if constexpr (std::is_same_v<Value, std::vector<std::string>>) {
                    a.set<key>(Value{"a", "b"});
                } else if constexpr (std::is_same_v<Value, std::vector<double>>) {
                    a.set<key>(Value{0.25, next++});
                } else if constexpr (std::is_same_v<Value, std::vector<std::vector<double>>>) {
                    a.set<key>(Value{{0.0, 1.0}, {next++}});
                } else {
                    a.set<key>(Value{{0.5, CustomKeyframe::KeyframeModifiers{1, 2, 3, 4, 5}},
                                     {1.0, std::nullopt}});
                }
            };
            (fill(f), ...);
        },
        ViewModifier::ModifierArgs::wireFields());
    return a;
}

TEST(ViewModifierTest, WritesWhatItReadsBack) {
    const ViewModifier full = modifier(ModifierType::shadow, everyArgument());
    const std::string bytes = writeAs(full);
    EXPECT_EQ(readAs<ViewModifier>(Mp::raw(bytes)), full);
    EXPECT_EQ(readAs<ViewModifier>(Mp::raw(bytes), Rules::Json), full);

    const ViewModifier bare = modifier(ModifierType::offset);
    EXPECT_EQ(writeAs(bare), Mp::map({{"type", "offset"}, {"args", Mp::map({})}}).bytes());

    ViewModifier one = modifier(ModifierType::frame);
    one.args.set<A::Key::width>(10.0);
    EXPECT_EQ(writeAs(one),
              Mp::map({{"type", "frame"}, {"args", Mp::map({{"width", 10.0}})}}).bytes());
}

TEST(ViewModifierTest, ComparesNameAndEveryArgument) {
    const ViewModifier full = modifier(ModifierType::border, everyArgument());
    EXPECT_EQ(full, full);
    EXPECT_NE(full, modifier(ModifierType::shadow, everyArgument()));

    // Each argument in turn: changed, or dropped, makes the modifiers differ.
    std::apply(
        [&](const auto&... f) {
            const auto check = [&](const auto& field) {
                ViewModifier dropped = full;
                dropped.args.reset<std::remove_cvref_t<decltype(field)>::kKey>();
                EXPECT_NE(dropped, full) << field.key;
                EXPECT_EQ(dropped, dropped) << field.key;
            };
            (check(f), ...);
        },
        ViewModifier::ModifierArgs::wireFields());

    ViewModifier nan = modifier(ModifierType::opacity);
    nan.args.set<A::Key::opacity>(std::nan(""));
    EXPECT_NE(nan, nan);
}

}  // namespace
}  // namespace zuv::view
