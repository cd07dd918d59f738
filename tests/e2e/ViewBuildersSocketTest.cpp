// The text editor, the table and the containers through the driver's socket:
// a driver renders them into the status-bar host's popover and gets the
// user's edits, choices and header clicks back as event frames.

#include <gtest/gtest.h>

#include <string>

#include "StatusBarRuntime.h"

#include "kit/host/ViewHost.h"

namespace zuv::testing {
namespace {

std::string rowsOf(int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        rows += std::string(i ? "," : "") + R"({"id":"r)" + std::to_string(i) +
                R"(","type":"Text","props":{"content":"Row )" + std::to_string(i) + R"("}})";
    }
    return rows;
}

nlohmann::json tree() {
    return nlohmann::json::parse(std::string(R"({"id":"root","type":"VStack","children":[
        {"id":"notes","type":"TextEditor","props":{"text":"hi"},
         "modifiers":[{"type":"frame","args":{"height":40.0}}]},
        {"id":"more","type":"DisclosureGroup","props":{"label":"More","isExpanded":true},
         "children":[{"id":"inside","type":"Text","props":{"content":"Inside"}}]},
        {"id":"t","type":"Table","props":{"rowIds":["a","b","c"],"numColumns":1,
          "tableColumns":[{"id":"name","title":"Name"}]},
         "children":[{"id":"c0","type":"Text","props":{"content":"A"}},
                     {"id":"c1","type":"Text","props":{"content":"B"}},
                     {"id":"c2","type":"Text","props":{"content":"C"}}],
         "modifiers":[{"type":"frame","args":{"height":120.0}}]},
        {"id":"nav","type":"NavigationStack","children":[
          {"id":"go","type":"NavigationLink","props":{"label":"Details"},
           "children":[{"id":"page","type":"Text","props":{"content":"Page"}}]}]},
        {"id":"list","type":"List","children":[)") +
                                 rowsOf(1000) + R"(],
         "modifiers":[{"type":"frame","args":{"height":150.0}}]}]})");
}

using ViewBuildersSocketTest = StatusBarRuntimeTest;

TEST_F(ViewBuildersSocketTest, EditsChoicesAndNavigationTravelToTheDriver) {
    send({{"type", "render"},
          {"payload", {{"root", tree()}, {"window", {{"width", 360.0}, {"height", 640.0}}}}}});
    ASSERT_TRUE(runtime_->spinUntilPrinted("\"ViewStore updated\""));
    EXPECT_EQ(runtime_->nextEvent(), "_app disappear");  // the pre-warm
    auto& bar = runtime_->statusBar();
    bar.handleStatusBarClick();
    EXPECT_EQ(runtime_->nextEvent(), "_app appear");
    auto& host = *bar.popoverHost();

    ASSERT_TRUE(host.key("notes", Qt::Key_X, "x"));
    EXPECT_EQ(runtime_->nextEvent(), "notes change:hix");

    const QRectF more = host.frameOf("more").value_or(QRectF());
    host.click(more.topLeft() + QPointF(6, 6));
    EXPECT_EQ(runtime_->nextEvent(), "more expand:false");

    ASSERT_TRUE(host.click("name"));
    EXPECT_EQ(runtime_->nextEvent(), "t sort:name");
    host.click(host.frameOf("c1").value_or(QRectF()).center());
    EXPECT_EQ(runtime_->nextEvent(), "t selection:b");
    host.click(host.frameOf("c2").value_or(QRectF()).center(), Qt::ControlModifier);
    EXPECT_EQ(runtime_->nextEvent(), "t selection:b,c");

    ASSERT_TRUE(host.click("go"));
    EXPECT_TRUE(host.frameOf("page").has_value());

    // The list scrolls with the wheel: its far rows come into sight.
    const QRectF list = host.frameOf("list").value_or(QRectF());
    ASSERT_FALSE(list.isEmpty());
    EXPECT_FALSE(host.frameOf("r999").has_value());
    for (int i = 0; i < 200; ++i) host.scroll(list.center(), QPointF(0, -400));
    EXPECT_TRUE(host.frameOf("r999").has_value());
    EXPECT_FALSE(host.frameOf("r0").has_value());

    bar.handleStatusBarClick();
    EXPECT_EQ(runtime_->nextEvent(), "_app disappear");
}

}  // namespace
}  // namespace zuv::testing
