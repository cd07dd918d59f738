#include "platform/desktop/PopoverPlacement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <ostream>
#include <string>

namespace zuv::platform {
namespace {

// A 1920×1080 screen with a 30 px panel on top: the free area starts below it.
const QRect kTopPanelFree(0, 30, 1920, 1050);
// The same screen with the panel at the bottom.
const QRect kBottomPanelFree(0, 0, 1920, 1050);

struct Case {
    const char* name;
    QSize size;
    std::optional<QRect> icon;
    QPoint cursor;
    QRect available;
    QRect expected;
};

const Case kCases[] = {
    // The icon sits in the panel, outside the free area: the popover starts
    // where the free area does.
    {"centred below the icon",
     {300, 400},
     QRect(1000, 4, 22, 22),
     {0, 0},
     kTopPanelFree,
     QRect(861, 30, 300, 400)},
    {"the icon wins over the cursor",
     {300, 400},
     QRect(1000, 4, 22, 22),
     {200, 700},
     kTopPanelFree,
     QRect(861, 30, 300, 400)},
    {"pushed left at the right edge",
     {300, 400},
     QRect(1890, 4, 22, 22),
     {0, 0},
     kTopPanelFree,
     QRect(1620, 30, 300, 400)},
    {"pushed right at the left edge",
     {300, 400},
     QRect(2, 4, 22, 22),
     {0, 0},
     kTopPanelFree,
     QRect(0, 30, 300, 400)},
    {"flipped above an icon in a bottom panel",
     {300, 400},
     QRect(1000, 1054, 22, 22),
     {0, 0},
     kBottomPanelFree,
     QRect(861, 650, 300, 400)},
    {"an empty geometry means the cursor",
     {300, 400},
     QRect(0, 0, 0, 0),
     {500, 10},
     kTopPanelFree,
     QRect(350, 30, 300, 400)},
    {"no geometry: below the cursor",
     {300, 400},
     std::nullopt,
     {500, 300},
     kTopPanelFree,
     QRect(350, 301, 300, 400)},
    {"no geometry, cursor low: above it",
     {300, 400},
     std::nullopt,
     {500, 1070},
     kBottomPanelFree,
     QRect(350, 650, 300, 400)},
    {"junk cursor far off the screen",
     {300, 400},
     std::nullopt,
     {-50000, 99999},
     kTopPanelFree,
     QRect(0, 680, 300, 400)},
    {"junk cursor at the integer limits",
     {300, 400},
     std::nullopt,
     {INT_MIN / 2, INT_MIN / 2},
     kTopPanelFree,
     QRect(0, 30, 300, 400)},
    {"junk icon geometry",
     {300, 400},
     QRect(70000, -70000, 22, 22),
     {0, 0},
     kTopPanelFree,
     QRect(1620, 30, 300, 400)},
    {"room on neither side: below, clamped",
     {300, 700},
     QRect(1000, 500, 22, 22),
     {0, 0},
     QRect(0, 0, 1920, 1080),
     QRect(861, 380, 300, 700)},
    {"larger than the free area: shrunk to it",
     {3000, 2000},
     QRect(1000, 4, 22, 22),
     {0, 0},
     kTopPanelFree,
     QRect(0, 30, 1920, 1050)},
    {"a second screen to the right",
     {300, 400},
     std::nullopt,
     {2500, 500},
     QRect(1920, 0, 1280, 1024),
     QRect(2350, 501, 300, 400)},
    {"a negative size counts as nothing",
     {-5, -5},
     std::nullopt,
     {500, 300},
     kTopPanelFree,
     QRect(500, 301, 0, 0)},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

class PopoverPlacementTest : public ::testing::TestWithParam<Case> {};

TEST_P(PopoverPlacementTest, PlacesInsideTheFreeArea) {
    const Case& c = GetParam();
    const QRect placed = placePopover(c.size, c.icon, c.cursor, c.available);
    EXPECT_EQ(text(placed), text(c.expected));
    if (!placed.isEmpty()) {
        EXPECT_TRUE(c.available.contains(placed));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PopoverPlacementTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

TEST(PopoverPlacement, WithoutAnyFreeAreaItOpensAtTheCursor) {
    EXPECT_EQ(placePopover({300, 400}, std::nullopt, {40, 50}, QRect()), QRect(40, 50, 300, 400));
}

}  // namespace
}  // namespace zuv::platform
