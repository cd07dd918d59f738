// The largest trees a frame can carry still render: as deep as the decoder
// lets a tree be, and ten thousand children wide.

#include <gtest/gtest.h>

#include "support/ViewTreeFrames.h"
#include "ui/UiTestSupport.h"

namespace zuv::ui {
namespace {

std::size_t depthOf(const kit::View& view) {
    std::size_t depth = 0;
    const kit::View* current = &view;
    while (!current->data().children.empty()) {
        current = &current->data().children.front();
        ++depth;
    }
    return depth;
}

TEST(LargeTrees, TheDeepestReadableTreeRenders) {
    // The longest chain of nodes the decoder still takes.
    std::optional<ViewNode> node;
    std::size_t nodes = wire::kMaxNestingDepth;
    while (!node && nodes > 1) {
        try {
            node = zuv::testing::readAs<ViewNode>(zuv::testing::deepTree(nodes));
        } catch (const wire::ReadError&) {
            --nodes;
        }
    }
    ASSERT_TRUE(node);
    const auto view = DynamicView(*node, EventCallback{}).body();
    EXPECT_EQ(depthOf(view), nodes - 1);
}

TEST(LargeTrees, TenThousandChildrenRender) {
    const ViewNode node = zuv::testing::readAs<ViewNode>(zuv::testing::wideTree(10000));
    const auto view = DynamicView(node, EventCallback{}).body();
    ASSERT_EQ(view.data().children.size(), 9999u);
    EXPECT_EQ(view.data().children.back().id(), "0.9999");
}

}  // namespace
}  // namespace zuv::ui
