#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "protocol/extensions/AlignmentExtensions.h"

namespace zuv::view {
namespace {

struct AlignmentCase {
    std::optional<std::string_view> text;
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    Alignment twoAxis;
};

TEST(AlignmentExtensionsTest, MatchesLowercasedNamesAndFallsBackToCenter) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    using A = Alignment;
    const AlignmentCase cases[] = {
        {std::nullopt, H::center, V::center, A::center},
        {"", H::center, V::center, A::center},
        {"center", H::center, V::center, A::center},
        {"middle", H::center, V::center, A::center},
        {"leading", H::leading, V::center, A::leading},
        {"Trailing", H::trailing, V::center, A::trailing},
        {"top", H::center, V::top, A::top},
        {"TOP", H::center, V::top, A::top},
        {"bottom", H::center, V::bottom, A::bottom},
        {"topLeading", H::center, V::center, A::topLeading},
        {"TopLeading", H::center, V::center, A::topLeading},
        {"toptrailing", H::center, V::center, A::topTrailing},
        {"bottomLeading", H::center, V::center, A::bottomLeading},
        {"BOTTOMTRAILING", H::center, V::center, A::bottomTrailing},
        {"top-leading", H::center, V::center, A::center},
        {"top_leading", H::center, V::center, A::center},
        {"top leading", H::center, V::center, A::center},
        {" top", H::center, V::center, A::center},
    };
    for (const auto& c : cases) {
        const std::string_view shown = c.text.value_or("(absent)");
        EXPECT_EQ(fromZuvAlignment<HorizontalAlignment>(c.text), c.horizontal) << shown;
        EXPECT_EQ(fromZuvAlignment<VerticalAlignment>(c.text), c.vertical) << shown;
        EXPECT_EQ(fromZuvAlignment<Alignment>(c.text), c.twoAxis) << shown;
    }
}

}  // namespace
}  // namespace zuv::view
