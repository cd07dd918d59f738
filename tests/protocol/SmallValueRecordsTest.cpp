#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "protocol/types/PathTypes.h"
#include "protocol/types/UtilityTypes.h"
#include "support/MsgpackBuilder.h"

namespace zuv::view {
namespace {

using testing::Mp;
using testing::readAs;
using testing::writeAs;
using wire::Rules;

// The value read, or the error's reason.
template <class T>
std::variant<T, std::string> outcome(const Mp& value, Rules rules = Rules::Frame) {
    try {
        return readAs<T>(value, rules);
    } catch (const wire::ReadError& error) {
        return error.reason();
    }
}

struct StopCase {
    const char* what;
    Mp input;
    std::variant<GradientStop, std::string> expected;  // the stop, or the failure's reason
};

TEST(GradientStopTest, ReadsATwoElementListOfPositionAndColour) {
    const StopCase cases[] = {
        {"float position", Mp::list({0.25, "red"}), GradientStop{0.25, "red"}},
        {"integer 0", Mp::list({0, "red"}), GradientStop{0.0, "red"}},
        {"integer 1", Mp::list({1, "blue"}), GradientStop{1.0, "blue"}},
        {"negative integer", Mp::list({-3, "blue"}), GradientStop{-3.0, "blue"}},
        {"extra elements ignored", Mp::list({0.5, "red", "extra"}), GradientStop{0.5, "red"}},
        {"one element", Mp::list({0.5}), std::string("Unexpected end of data")},
        {"empty list", Mp::list({}), std::string("Unexpected end of data")},
        {"not a list", Mp("red"), std::string("Unexpected end of data")},
        {"boolean position", Mp::list({true, "red"}), std::string("Expected numeric value")},
        {"text position", Mp::list({"0.5", "red"}), std::string("Expected numeric value")},
        {"nil position", Mp::list({nullptr, "red"}), std::string("Expected numeric value")},
        {"float 32 position", Mp::list({Mp::float32(0.5), "red"}),
         std::string("Expected numeric value")},
        {"uint 64 beyond the signed range", Mp::list({Mp::uint64(~0ULL), "red"}),
         std::string("Expected numeric value")},
        {"colour not text", Mp::list({0.5, 3}), std::string("Invalid format for String length: 3")},
        {"a map", Mp::map({{"position", 0.5}, {"color", "red"}}),
         std::string("Unexpected end of data")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(outcome<GradientStop>(c.input), c.expected) << c.what;
    }
}

TEST(GradientStopTest, JsonRulesRefuseANonListOutright) {
    EXPECT_EQ(outcome<GradientStop>(Mp::list({1, "red"}), Rules::Json),
              (std::variant<GradientStop, std::string>(GradientStop{1.0, "red"})));
    EXPECT_EQ(outcome<GradientStop>(Mp("red"), Rules::Json),
              (std::variant<GradientStop, std::string>("Invalid format: 163")));
}

TEST(GradientStopTest, WritesPositionAsFloatThenColour) {
    const GradientStop stop = readAs<GradientStop>(Mp::list({1, "blue"}));
    EXPECT_EQ(writeAs(stop), Mp::list({1.0, "blue"}).bytes());
    EXPECT_EQ(readAs<GradientStop>(Mp::raw(writeAs(stop))), stop);

    GradientStop nan{std::nan(""), "red"};
    EXPECT_NE(nan, nan);
    EXPECT_NE((GradientStop{0.5, "red"}), (GradientStop{0.5, "Red"}));
}

TEST(NumericValueTest, TakesAFloatOrAnyIntegerAndWritesAFloat) {
    EXPECT_EQ(readAs<NumericValue>(Mp(2.5)).doubleValue, 2.5);
    EXPECT_EQ(readAs<NumericValue>(Mp(std::int64_t(1) << 40)).doubleValue, 0x1p40);
    EXPECT_EQ(readAs<NumericValue>(Mp(-7)).doubleValue, -7.0);
    EXPECT_THROW(readAs<NumericValue>(Mp(false)), wire::ReadError);
    EXPECT_EQ(writeAs(NumericValue{3.0}), Mp(3.0).bytes());
}

struct OptionCase {
    const char* what;
    Mp input;
    std::optional<PickerOption> expected;
};

TEST(PickerOptionTest, RequiresValueAndLabelAsText) {
    const OptionCase cases[] = {
        {"both", Mp::map({{"value", "a"}, {"label", "A"}, {"extra", 1}}), PickerOption{"a", "A"}},
        {"no label", Mp::map({{"value", "a"}}), std::nullopt},
        {"no value", Mp::map({{"label", "A"}}), std::nullopt},
        {"nil label", Mp::map({{"value", "a"}, {"label", nullptr}}), std::nullopt},
        {"numeric value", Mp::map({{"value", 3}, {"label", "Three"}}), std::nullopt},
        {"not a map", Mp::list({"a", "A"}), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto read = outcome<PickerOption>(c.input);
        if (c.expected) {
            EXPECT_EQ(read, (std::variant<PickerOption, std::string>(*c.expected))) << c.what;
        } else {
            EXPECT_TRUE(std::holds_alternative<std::string>(read)) << c.what;
        }
    }
}

TEST(PickerOptionTest, EqualOptionsHashAlikeAndTheWriterMirrorsTheReader) {
    const PickerOption a{"v", "Label"};
    const PickerOption same{"v", "Label"};
    const PickerOption otherLabel{"v", "Other"};
    EXPECT_EQ(a, same);
    EXPECT_EQ(std::hash<PickerOption>{}(a), std::hash<PickerOption>{}(same));
    EXPECT_NE(a, otherLabel);
    EXPECT_EQ(readAs<PickerOption>(Mp::raw(writeAs(a))), a);
}

TEST(CornerRadiiTest, RequiresFourFloats) {
    const auto radii = [](Mp topLeading) {
        return Mp::map({{"topLeading", topLeading},
                        {"topTrailing", 4.0},
                        {"bottomLeading", 0.0},
                        {"bottomTrailing", 0.0}});
    };
    EXPECT_EQ(readAs<CornerRadii>(radii(4.0)), (CornerRadii{4.0, 4.0, 0.0, 0.0}));
    EXPECT_THROW(readAs<CornerRadii>(radii(4)), wire::ReadError);
    EXPECT_THROW(readAs<CornerRadii>(radii(Mp::float32(4))), wire::ReadError);
    EXPECT_EQ(readAs<CornerRadii>(radii(4), Rules::Json), (CornerRadii{4.0, 4.0, 0.0, 0.0}));
    EXPECT_THROW(readAs<CornerRadii>(
                     Mp::map({{"topLeading", 1.0}, {"topTrailing", 1.0}, {"bottomLeading", 1.0}})),
                 wire::ReadError);

    const CornerRadii written{1.0, 2.0, 3.0, 4.0};
    EXPECT_EQ(readAs<CornerRadii>(Mp::raw(writeAs(written))), written);
    EXPECT_NE(written, (CornerRadii{1.0, 2.0, 3.0, 5.0}));
}

}  // namespace
}  // namespace zuv::view
