#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "protocol/extensions/ColorExtensions.h"

namespace zuv::view {

// Readable failures.
void PrintTo(const RgbaColor& c, std::ostream* os) {
    *os << "rgba(" << c.red * 255 << ", " << c.green * 255 << ", " << c.blue * 255 << ", "
        << c.opacity * 255 << ")";
}
template <class Name>
void printBase(const std::variant<Name, RgbaColor>& base, std::ostream* os) {
    if (const auto* rgb = std::get_if<RgbaColor>(&base)) return PrintTo(*rgb, os);
    *os << "name #" << int(std::get<Name>(base));
}
void PrintTo(const ViewColor& c, std::ostream* os) {
    printBase(c.base, os);
    if (c.opacity) *os << " opacity " << *c.opacity;
}
void PrintTo(const StatusIconColor& c, std::ostream* os) {
    printBase(c.base, os);
    if (c.alpha) *os << " alpha " << *c.alpha;
}

namespace {

RgbaColor rgba(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0};
}

const RgbaColor kOpaqueBlack = rgba(0, 0, 0);

struct ViewCase {
    std::string text;
    ViewColor expected;
};

TEST(ViewColorTest, ReadsNamesHexCodesAndOpacitySuffixes) {
    const ViewCase cases[] = {
        {"red", {ViewColorName::red, {}}},
        {"RED", {ViewColorName::red, {}}},
        {"Red", {ViewColorName::red, {}}},
        {" red", {ViewColorName::primary, {}}},
        {"red ", {ViewColorName::primary, {}}},
        {"grey", {ViewColorName::gray, {}}},
        {"gray", {ViewColorName::gray, {}}},
        {"accent", {ViewColorName::accentColor, {}}},
        {"accentColor", {ViewColorName::accentColor, {}}},
        {"ACCENTCOLOR", {ViewColorName::accentColor, {}}},
        {"secondary", {ViewColorName::secondary, {}}},
        {"cyan", {ViewColorName::cyan, {}}},
        // KELVIN SIGN lowercases to an ASCII "k".
        {"blac\u212A", {ViewColorName::black, {}}},
        {"#fff", {rgba(255, 255, 255), {}}},
        {"#FFFFFF", {rgba(255, 255, 255), {}}},
        {"#80FF0000", {rgba(255, 0, 0, 0x80), {}}},
        {"#FFFFFF80", {rgba(255, 255, 0x80), {}}},
        {"#ffff", {kOpaqueBlack, {}}},
        {"#fffffff", {kOpaqueBlack, {}}},
        {"#zzzzzzzz", {rgba(0, 0, 0, 0), {}}},
        {"#zzz", {kOpaqueBlack, {}}},
        {"#zzzzzz", {kOpaqueBlack, {}}},
        {"#12zz56", {rgba(0, 0, 0x12), {}}},
        {"ff0000", {ViewColorName::primary, {}}},
        {"", {ViewColorName::primary, {}}},
        {"red:0.5", {ViewColorName::red, 0.5}},
        {"red:.5", {ViewColorName::red, 0.5}},
        {"red:+0.5", {ViewColorName::red, 0.5}},
        {"red:5e-1", {ViewColorName::red, 0.5}},
        {"red:0x1p-1", {ViewColorName::red, 0.5}},
        {"red: 0.5", {ViewColorName::primary, {}}},
        {"red:0.5 ", {ViewColorName::primary, {}}},
        {"red:50%", {ViewColorName::primary, {}}},
        {std::string("red:0.5\0", 8), {ViewColorName::primary, {}}},
        {"red:0.5:0.2", {ViewColorName::primary, 0.2}},
        {":0.5", {ViewColorName::primary, 0.5}},
        {"#ff0000:0.5", {rgba(255, 0, 0), 0.5}},
        {"#80FF0000:0.5", {rgba(255, 0, 0, 0x80), 0.5}},
        {"#ff0000:abc", {kOpaqueBlack, {}}},
        {"#fff:", {rgba(255, 255, 255), {}}},
        {"red:2", {ViewColorName::red, 2.0}},
        {"red:-1", {ViewColorName::red, -1.0}},
        {"red:1e999", {ViewColorName::red, std::numeric_limits<double>::infinity()}},
        {"red:-inf", {ViewColorName::red, -std::numeric_limits<double>::infinity()}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ViewColor::fromZuvColor(text), expected) << '"' << text << '"';
    }
}

TEST(ViewColorTest, PassesANanOpacityOn) {
    const ViewColor color = ViewColor::fromZuvColor("blue:nan");
    EXPECT_EQ(color.base, (std::variant<ViewColorName, RgbaColor>(ViewColorName::blue)));
    ASSERT_TRUE(color.opacity.has_value());
    EXPECT_TRUE(std::isnan(*color.opacity));
}

struct StatusIconCase {
    std::string text;
    StatusIconColor expected;
};

TEST(StatusIconColorTest, MapsNamesToSystemColorsAndReplacesAlphaBelowOne) {
    const StatusIconCase cases[] = {
        {"red", {SystemColorName::systemRed, {}}},
        {"White", {SystemColorName::white, {}}},
        {"cyan", {SystemColorName::cyan, {}}},
        {"grey", {SystemColorName::systemGray, {}}},
        {"primary", {SystemColorName::label, {}}},
        {"secondary", {SystemColorName::secondaryLabel, {}}},
        {"accent", {SystemColorName::controlAccent, {}}},
        {" red", {SystemColorName::label, {}}},
        {"ff0000", {SystemColorName::label, {}}},
        {"", {SystemColorName::label, {}}},
        {"red: 0.5", {SystemColorName::label, {}}},
        {"#80FF0000:0.5", {rgba(255, 0, 0, 0x80), 0.5}},
        {"#80FF0000:2", {rgba(255, 0, 0, 0x80), {}}},
        {"red:1", {SystemColorName::systemRed, {}}},
        {"red:0.25", {SystemColorName::systemRed, 0.25}},
        {"red:-1", {SystemColorName::systemRed, -1.0}},
        {"red:nan", {SystemColorName::systemRed, {}}},
        {"red:2", {SystemColorName::systemRed, {}}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(StatusIconColor::fromZuvColor(text), expected) << '"' << text << '"';
    }
}

TEST(CanvasColorTest, ReadsHexDigitsOnlyWithOrWithoutHash) {
    const std::pair<std::string, RgbaColor> cases[] = {
        {"ff0000", rgba(255, 0, 0)},
        {"#00ff00", rgba(0, 255, 0)},
        {"  #0000ff  ", rgba(0, 0, 255)},
        {"#80FF0000", rgba(255, 0, 0, 0x80)},
        {"red", kOpaqueBlack},
        {"bad", rgba(0xBB, 0xAA, 0xDD)},
        {"blue", kOpaqueBlack},
        {"#ff0000:0.5", kOpaqueBlack},
        {"", kOpaqueBlack},
        // Counted in user-perceived characters: "é" (e + combining acute) is one.
        {"#e\u0301ee", rgba(0, 0, 0xEE)},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(RgbaColor::fromHex(text), expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace zuv::view
