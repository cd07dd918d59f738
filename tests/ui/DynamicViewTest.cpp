// What the golden corpus cannot send: several backgrounds and overlays on
// one node (the wire carries one of each), and events from every part of a
// rendered tree arriving with their own node ids.

#include <gtest/gtest.h>

#include "ui/UiTestSupport.h"

namespace zuv::ui {
namespace {

ViewNode::NodeList threeNodes(const std::string& prefix) {
    ViewNode::NodeList nodes;
    for (const char* suffix : {"1", "2", "3"}) {
        nodes.emplace_back(testing::nodeFromJson(
            R"({"id":")" + prefix + suffix + R"(","type":"Divider","props":{"onClick":true}})"));
    }
    return nodes;
}

TEST(DynamicView, OnlyTheFirstBackgroundAndTheFirstOverlayAreShown) {
    ViewNode node = testing::nodeFromJson(R"({"id":"n","type":"Spacer"})");
    node.backgroundViews = threeNodes("bg");
    node.overlayViews = threeNodes("ov");
    const std::string dump = DynamicView(node, EventCallback{}).body().dump();
    EXPECT_NE(dump.find("#bg1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("#ov1"), std::string::npos) << dump;
    for (const char* absent : {"#bg2", "#bg3", "#ov2", "#ov3"}) {
        EXPECT_EQ(dump.find(absent), std::string::npos) << absent << "\n" << dump;
    }
}

TEST(DynamicView, ChildrenAreKnownByTheirIdsAndShareTheTreesCallback) {
    testing::Events events;
    const auto view = testing::render(R"({"id":"root","type":"VStack","children":[
        {"id":"a","type":"Divider","props":{"onClick":true}},
        {"id":"b","type":"Divider","props":{"onHover":true}}]})",
                                      events);
    ASSERT_EQ(view.data().children.size(), 2u);
    EXPECT_EQ(view.data().children[0].id(), "a");
    EXPECT_EQ(view.data().children[1].id(), "b");
    view.data().children[0].data().as<kit::TapWrapper>().onTap();
    view.data().children[1].data().as<kit::HoverWrapper>().onHover(true);
    EXPECT_EQ(events, (testing::Events{"a click", "b hover:true"}));
}

TEST(DynamicView, TheAnimationContextIsKeyedToTheIdAlone) {
    testing::Events events;
    const auto key = [&](const std::string& json) {
        return testing::render(json, events).data().as<kit::AnimationWrapper>().value;
    };
    const auto first = key(R"({"id":"x","type":"Divider","animationContext":{}})");
    const auto changed =
        key(R"({"id":"x","type":"Spacer","animationContext":{"animationType":"spring"}})");
    const auto other = key(R"({"id":"y","type":"Divider","animationContext":{}})");
    EXPECT_EQ(first, changed);
    EXPECT_NE(first, other);
}

}  // namespace
}  // namespace zuv::ui
