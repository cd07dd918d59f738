#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "ui/rendering/components/NumberText.h"

namespace zuv::ui {
namespace {

struct NumberCase {
    double value;
    const char* text;
};

const NumberCase kCases[] = {
    {50, "50.0"},         {0.5, "0.5"},
    {0, "0.0"},           {-0.0, "-0.0"},
    {-3, "-3.0"},         {0.1 + 0.2, "0.30000000000000004"},
    {123456, "123456.0"}, {1e15, "1000000000000000.0"},
    {0.0001, "0.0001"},   {1e-5, "1e-05"},
    {1e16, "1e+16"},      {1.5e300, "1.5e+300"},
};

TEST(NumberText, ShortestRoundTripWithAPointForWholeNumbers) {
    for (const auto& c : kCases) {
        const std::string text = numberText(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        EXPECT_EQ(back, c.value) << text;
    }
}

}  // namespace
}  // namespace zuv::ui
