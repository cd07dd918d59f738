// The store publishes every assignment, equal trees included, and its
// forwarder follows whatever callback the store holds at each event.

#include <gtest/gtest.h>

#include <memory>

#include "ui/UiTestSupport.h"
#include "ui/ViewStore.h"

namespace zuv::ui {
namespace {

using testing::Events;

TEST(ViewStore, StartsEmptyAndPublishesEveryAssignment) {
    ViewStore store;
    EXPECT_FALSE(store.node());
    EXPECT_FALSE(store.onEvent());
    int published = 0;
    const auto token = store.observe([&] { ++published; });
    const ViewNode tree = testing::nodeFromJson(R"({"id":"0","type":"VStack"})");
    store.setNode(tree);
    store.setNode(tree);  // equal: still published
    store.setOnEvent([](const std::string&, const std::string&) {});
    EXPECT_EQ(published, 3);
    ASSERT_TRUE(store.node());
    EXPECT_EQ(store.node()->id, "0");
}

TEST(ViewStore, ADroppedTokenEndsItsNotifications) {
    ViewStore store;
    int published = 0;
    auto token = store.observe([&] { ++published; });
    store.setNode(std::nullopt);
    token.reset();
    store.setNode(std::nullopt);
    EXPECT_EQ(published, 1);
}

TEST(ViewStore, TheForwarderFollowsTheCallbackOfTheMoment) {
    auto store = std::make_shared<ViewStore>();
    const EventCallback forward = ViewStore::forwarder(store);
    forward("a", "click");  // no callback yet: dropped
    Events first;
    Events second;
    store->setOnEvent(testing::recordInto(first));
    forward("a", "click");
    store->setOnEvent(testing::recordInto(second));
    forward("b", "hover:true");
    EXPECT_EQ(first, Events{"a click"});
    EXPECT_EQ(second, Events{"b hover:true"});
    store.reset();
    forward("c", "click");  // the store is gone: nothing, no crash
    EXPECT_EQ(second, Events{"b hover:true"});
}

}  // namespace
}  // namespace zuv::ui
