#include <gtest/gtest.h>

#include <vector>

#include "kit/Views.h"
#include "kit/layout/MeasureCache.h"
#include "kit/layout/Proposal.h"

namespace zuv::kit {
namespace {

const Environment kEnvironment;

MeasureKey keyFor(double width, int axis = -1) {
    return {&kEnvironment, width, -1, axis};
}

TEST(MeasureCache, KeepsOneAnswerPerViewAndKeyAcrossGrowth) {
    // More views than the table starts with, several keys each.
    std::vector<View> views;
    for (int i = 0; i < 600; ++i) views.push_back(text("x"));
    MeasureCache cache;
    for (std::size_t i = 0; i < views.size(); ++i) {
        for (int axis = -1; axis <= 1; ++axis) {
            cache.answer(views[i].data(), keyFor(10, axis)).size =
                QSizeF(static_cast<double>(i), axis);
        }
    }
    for (std::size_t i = 0; i < views.size(); ++i) {
        for (int axis = -1; axis <= 1; ++axis) {
            const MeasureAnswer* kept = cache.find(views[i].data(), keyFor(10, axis));
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->size, QSizeF(static_cast<double>(i), axis));
        }
        EXPECT_EQ(cache.find(views[i].data(), keyFor(20)), nullptr);
    }
}

TEST(MeasureCache, ANewCacheStartsEmptyOnStorageLeftByTheLast) {
    const View view = text("x");
    {
        MeasureCache first;
        first.answer(view.data(), keyFor(10)).size = QSizeF(1, 1);
    }
    MeasureCache second;
    EXPECT_EQ(second.find(view.data(), keyFor(10)), nullptr);
    EXPECT_FALSE(second.answer(view.data(), keyFor(10)).measured());
}

TEST(OfferedLength, NaNIsUnspecifiedAndEqualsItself) {
    const ProposedSize proposal{NAN, -5};
    EXPECT_FALSE(proposal.width);
    EXPECT_EQ(proposal.width, OfferedLength(std::nullopt));
    EXPECT_EQ(proposal.sanitized(), (ProposedSize{std::nullopt, 0.0}));
    EXPECT_EQ(std::optional<double>(OfferedLength(3.0)), std::optional<double>(3.0));
}

}  // namespace
}  // namespace zuv::kit
