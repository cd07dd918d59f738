#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QStringList>
#include <cmath>

#include "kit/fonts/FontResolver.h"
#include "kit/symbols/SymbolTable.h"

namespace zuv::kit {
namespace {

TEST(FontResolver, TextStylesGiveTheirSizeAndWeight) {
    struct Case {
        TextStyle style;
        double size;
        QFont::Weight weight;
    };
    const Case cases[] = {
        {TextStyle::LargeTitle, 26, QFont::Normal}, {TextStyle::Title, 22, QFont::Normal},
        {TextStyle::Title2, 17, QFont::Normal},     {TextStyle::Title3, 15, QFont::Normal},
        {TextStyle::Headline, 13, QFont::Bold},     {TextStyle::Subheadline, 11, QFont::Normal},
        {TextStyle::Body, 13, QFont::Normal},       {TextStyle::Callout, 12, QFont::Normal},
        {TextStyle::Caption, 10, QFont::Normal},    {TextStyle::Caption2, 10, QFont::Normal},
        {TextStyle::Footnote, 10, QFont::Normal},
    };
    ASSERT_EQ(std::size(cases), static_cast<std::size_t>(kTextStyleCount));
    for (const auto& c : cases) {
        const QFont font = FontResolver::resolve(Font::textStyle(c.style));
        EXPECT_EQ(font.pointSizeF(), c.size) << describe(c.style);
        EXPECT_EQ(font.weight(), c.weight) << describe(c.style);
    }
}

TEST(FontResolver, NineWeightsMapInOrder) {
    int previous = 0;
    for (int w = 0; w < kFontWeightCount; ++w) {
        const QFont font = FontResolver::resolve(Font::system(14, static_cast<FontWeight>(w)));
        EXPECT_GT(font.weight(), previous);
        previous = font.weight();
    }
    EXPECT_EQ(FontResolver::qtWeight(FontWeight::Semibold), QFont::DemiBold);
}

TEST(FontResolver, CustomFamiliesAreCheckedNotSubstituted) {
    EXPECT_TRUE(FontResolver::familyExists("DejaVu Sans Mono"));
    EXPECT_FALSE(FontResolver::familyExists("No Such Family 42"));
    EXPECT_FALSE(FontResolver::familyExists(""));

    const QFont installed = FontResolver::resolve(Font::custom("DejaVu Sans Mono", 15));
    EXPECT_EQ(installed.family(), "DejaVu Sans Mono");
    EXPECT_EQ(installed.pointSizeF(), 15);

    const QFont missing =
        FontResolver::resolve(Font::custom("No Such Family 42", 13, FontWeight::Semibold));
    EXPECT_NE(missing.family(), "No Such Family 42");
    EXPECT_EQ(missing.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(missing.weight(), QFont::DemiBold);
    EXPECT_EQ(missing.pointSizeF(), 13);
}

TEST(FontResolver, HostileSizesFallBackToTheBodySize) {
    EXPECT_EQ(Font::system(-4).size, 13);
    EXPECT_EQ(Font::system(std::nan("")).size, 13);
    EXPECT_EQ(Font::custom("x", INFINITY).size, 13);
}

TEST(FontResolver, OnePointIsOnePixelOfLayout) {
    const QFont font = FontResolver::resolve(Font::system(20));
    QFont pixels = font;
    pixels.setPixelSize(20);
    EXPECT_EQ(FontResolver::referenceDevice()->logicalDpiY(), 72);
    EXPECT_NEAR(QFontMetricsF(font, FontResolver::referenceDevice()).ascent(),
                QFontMetricsF(pixels).ascent(), 0.5);
}

TEST(SymbolTable, NamesMapToTheIconFontOrToAdwaita) {
    const auto star = lookupSymbol("star.fill");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->codepoint, 0xe838);
    const auto drive = lookupSymbol("externaldrive");
    ASSERT_TRUE(drive);
    EXPECT_EQ(drive->codepoint, 0);
    EXPECT_FALSE(adwaitaIconPath(drive->iconName).isEmpty());
    EXPECT_FALSE(lookupSymbol("star.fill.nonsense"));
    EXPECT_FALSE(lookupSymbol(""));
    EXPECT_TRUE(QFontDatabase::families().contains(symbolFontFamily()));
}

}  // namespace
}  // namespace zuv::kit
