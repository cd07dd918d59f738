#include <gtest/gtest.h>

#include "protocol/types/StyleTypes.h"
#include "support/RecordContractTests.h"

namespace zuv::testing {

using namespace zuv::view;  // NOLINT: the records under test

template <>
struct ExpectedKeys<ButtonStyles> {
    static inline const std::vector<std::string> keys = {
        "role",        "style", "borderShape", "cornerRadius",
        "controlSize", "tint",  "disabled",    "labelStyle"};
};
template <>
struct ExpectedKeys<TextFieldStyles> {
    static inline const std::vector<std::string> keys = {
        "style",          "disabled",     "focused",    "autocapitalization",
        "autocorrection", "keyboardType", "submitLabel"};
};
template <>
struct ExpectedKeys<ToggleStyles> {
    static inline const std::vector<std::string> keys = {"style", "tint", "disabled"};
};
template <>
struct ExpectedKeys<SliderStyles> {
    static inline const std::vector<std::string> keys = {"tint", "disabled"};
};
template <>
struct ExpectedKeys<PickerStyles> {
    static inline const std::vector<std::string> keys = {"style", "disabled"};
};
template <>
struct ExpectedKeys<ProgressStyles> {
    static inline const std::vector<std::string> keys = {"style", "tint"};
};
template <>
struct ExpectedKeys<ImageStyles> {
    static inline const std::vector<std::string> keys = {
        "resizable", "scaledToFit",  "scaledToFill", "antialiased",
        "blur",      "symbolWeight", "symbolScale",  "symbolRenderingMode"};
};
template <>
struct ExpectedKeys<VideoSettings> {
    static inline const std::vector<std::string> keys = {"autoplay", "loop", "muted", "controls",
                                                         "gravity"};
};
template <>
struct ExpectedKeys<TextStyles> {
    static inline const std::vector<std::string> keys = {"bold",
                                                         "italic",
                                                         "monospaced",
                                                         "monospacedDigit",
                                                         "strikethrough",
                                                         "strikethroughColor",
                                                         "underline",
                                                         "underlineColor",
                                                         "kerning",
                                                         "tracking",
                                                         "baselineOffset",
                                                         "lineLimit",
                                                         "truncationMode",
                                                         "minimumScaleFactor",
                                                         "allowsTightening",
                                                         "textCase"};
};
template <>
struct ExpectedKeys<TextEditorStyles> {
    static inline const std::vector<std::string> keys = {"font",
                                                         "foregroundColor",
                                                         "backgroundColor",
                                                         "contentBackgroundHidden",
                                                         "lineSpacing",
                                                         "textAlignment",
                                                         "lineLimit",
                                                         "autocorrectionDisabled",
                                                         "scrollsDisabled",
                                                         "editorStyle",
                                                         "findNavigatorEnabled"};
};
template <>
struct ExpectedKeys<TextEditorStyles::FontSpec> {
    static inline const std::vector<std::string> keys = {"fontName", "fontSize", "fontWeight",
                                                         "fontPath"};
};

using StyleRecords = ::testing::Types<ButtonStyles, TextFieldStyles, ToggleStyles, SliderStyles,
                                      PickerStyles, ProgressStyles, ImageStyles, VideoSettings,
                                      TextStyles, TextEditorStyles, TextEditorStyles::FontSpec>;
INSTANTIATE_TYPED_TEST_SUITE_P(Style, RecordContract, StyleRecords);

namespace {

TEST(StyleRecordsTest, SliderAndPickerShareAShapeButNotTheirFirstKey) {
    const Mp map = Mp::map({{"tint", "red"}, {"disabled", true}});
    const SliderStyles slider = readAs<SliderStyles>(map);
    EXPECT_EQ(slider.tint, "red");
    EXPECT_EQ(slider.disabled, true);
    const PickerStyles picker = readAs<PickerStyles>(map);
    EXPECT_FALSE(picker.style);
    EXPECT_EQ(picker.disabled, true);
}

TEST(StyleRecordsTest, AnEmptyRecordIsPresentAndDiffersFromAnAbsentOne) {
    const TextEditorStyles withEmptyFont =
        readAs<TextEditorStyles>(Mp::map({{"font", Mp::map({})}}));
    ASSERT_TRUE(withEmptyFont.font);
    EXPECT_EQ(*withEmptyFont.font, TextEditorStyles::FontSpec{});
    const TextEditorStyles withoutFont = readAs<TextEditorStyles>(Mp::map({}));
    EXPECT_FALSE(withoutFont.font);
    EXPECT_NE(withEmptyFont, withoutFont);
}

TEST(StyleRecordsTest, IntegersAndFloatsFollowTheRuleSet) {
    const Mp integerRadius = Mp::map({{"cornerRadius", 8}});
    EXPECT_THROW(readAs<ButtonStyles>(integerRadius), wire::ReadError);
    EXPECT_EQ(readAs<ButtonStyles>(integerRadius, wire::Rules::Json).cornerRadius, 8.0);
    EXPECT_EQ(readAs<ButtonStyles>(Mp::map({{"cornerRadius", 8.0}})).cornerRadius, 8.0);

    EXPECT_EQ(readAs<TextStyles>(Mp::map({{"lineLimit", std::int64_t(-5)}})).lineLimit, -5);
    EXPECT_EQ(readAs<TextStyles>(Mp::map({{"lineLimit", std::int64_t(1) << 40}})).lineLimit,
              std::int64_t(1) << 40);
    EXPECT_THROW(readAs<TextStyles>(Mp::map({{"lineLimit", 2.0}})), wire::ReadError);
    EXPECT_THROW(readAs<TextStyles>(Mp::map({{"lineLimit", Mp::uint64(~0ULL)}})), wire::ReadError);
    // A non-finite or fractional float never becomes an integer, under either rule set.
    for (const double bad : {2.5, std::nan(""), HUGE_VAL, 0x1p63}) {
        EXPECT_THROW(readAs<TextStyles>(Mp::map({{"lineLimit", bad}}), wire::Rules::Json),
                     wire::ReadError)
            << bad;
    }
    EXPECT_EQ(readAs<TextStyles>(Mp::map({{"lineLimit", 3.0}}), wire::Rules::Json).lineLimit, 3);
}

TEST(StyleRecordsTest, TheWriterLeavesOutAbsentAndUnknownFields) {
    EXPECT_EQ(writeAs(readAs<ToggleStyles>(Mp::map({{"disabled", true}, {"Style", "x"}}))),
              Mp::map({{"disabled", true}}).bytes());
    EXPECT_EQ(writeAs(ImageStyles{}), Mp::map({}).bytes());
}

}  // namespace
}  // namespace zuv::testing
