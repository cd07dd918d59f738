// Renders through a description cache: an unchanged subtree comes back as
// the very description built before, a changed node is built again with the
// nodes above it, and its unchanged siblings are still reused; places left
// out of a render, and everything once forgotten, are built afresh.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "ui/UiTestSupport.h"
#include "ui/rendering/DescriptionCache.h"

namespace zuv::ui {
namespace {

const SharedEventCallback kIgnore =
    std::make_shared<const EventCallback>([](const std::string&, const std::string&) {});

std::string tree(const std::string& secondText) {
    return R"({"id":"root","type":"VStack","children":[
        {"id":"a","type":"HStack","children":[{"id":"a1","type":"Text","props":{"content":"one"}}]},
        {"id":"b","type":"HStack","children":[{"id":"b1","type":"Text","props":{"content":")" +
           secondText + R"("}}]}]})";
}

kit::View describe(DescriptionCache& cache, const std::string& json,
                   const SharedEventCallback& onEvent = kIgnore) {
    return cache.describe(testing::nodeFromJson(json), onEvent);
}

const kit::ViewData* child(const kit::View& stack, std::size_t index) {
    return stack.data().children.at(index).shared().get();
}

TEST(DescriptionCache, ReusesWhatDidNotChangeAndRebuildsWhatDid) {
    DescriptionCache cache;
    const kit::View first = describe(cache, tree("two"));
    const kit::View same = describe(cache, tree("two"));
    EXPECT_EQ(same.shared(), first.shared());

    const kit::View changed = describe(cache, tree("three"));
    EXPECT_NE(changed.shared(), first.shared());
    EXPECT_EQ(child(changed, 0), child(first, 0));
    EXPECT_NE(child(changed, 1), child(first, 1));
    EXPECT_EQ(changed.dump(),
              DynamicView(testing::nodeFromJson(tree("three")), kIgnore).body().dump());

    // Another callback: nothing built for the old one is reused.
    const auto other = std::make_shared<const EventCallback>(*kIgnore);
    const kit::View again = describe(cache, tree("three"), other);
    EXPECT_NE(child(again, 0), child(changed, 0));
}

TEST(DescriptionCache, APlaceLeftOutOfARenderOrForgottenIsBuiltAfresh) {
    DescriptionCache cache;
    const kit::View first = describe(cache, tree("two"));
    describe(cache, R"({"id":"root","type":"VStack","children":[]})");
    const kit::View back = describe(cache, tree("two"));
    EXPECT_NE(child(back, 0), child(first, 0));
    EXPECT_EQ(back.dump(), first.dump());
    cache.forget();
    EXPECT_NE(describe(cache, tree("two")).shared(), back.shared());
}

TEST(DescriptionCache, TheVeryNodesDescribeAlikeThoughANaNMakesThemUnequal) {
    ViewNode leaf = testing::nodeFromJson(R"({"id":"a","type":"VStack"})");
    view::Props props;
    props.set<view::Props::Key::spacing>(std::nan(""));
    leaf.props = std::move(props);
    ViewNode root = testing::nodeFromJson(R"({"id":"root","type":"VStack"})");
    root.children = ViewNode::NodeList{Shared<ViewNode>(std::move(leaf))};
    ASSERT_NE(root, root);

    DescriptionCache cache;
    const Shared<ViewNode> shared(root);
    const kit::View first = cache.describe(shared, kIgnore);
    EXPECT_EQ(cache.describe(shared, kIgnore).shared(), first.shared());
    // A copy holding the very children, as a frame read again hands back.
    EXPECT_EQ(cache.describe(Shared<ViewNode>(root), kIgnore).shared(), first.shared());
}

}  // namespace
}  // namespace zuv::ui
