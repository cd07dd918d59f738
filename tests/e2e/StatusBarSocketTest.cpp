// The status-bar host behind the real dispatcher and socket server, on the
// Qt main thread of this process: a driver renders, patches, sends a menu and
// settings tabs, and what the user does in the popover, the menu and the
// settings window comes back over the socket as events.

#include <gtest/gtest.h>

#include "StatusBarRuntime.h"
#include "ui/UiTestSupport.h"
#include "ui/statusbar/StatusBarTestSupport.h"

#include <QMainWindow>
#include <QMenu>

namespace zuv::testing {
namespace {

class StatusBarSocketTest : public StatusBarRuntimeTest {
  protected:
    void SetUp() override {
        StatusBarRuntimeTest::SetUp();
        if (runtime_) statusBar_ = &runtime_->statusBar();
    }

    bool spinUntilPrinted(std::string_view line) { return runtime_->spinUntilPrinted(line); }
    std::string nextEvent() { return runtime_->nextEvent(); }

    ui::StatusBarController* statusBar_ = nullptr;
};

const nlohmann::json kRoot = nlohmann::json::parse(R"({"id": "root", "type": "VStack", "children": [
    {"id": "title", "type": "Markdown", "props": {"text": "**Hello**"}},
    {"id": "name", "type": "TextField", "props": {"placeholder": "Name", "text": ""}},
    {"id": "more", "type": "DisclosureGroup", "props": {"label": "More", "isExpanded": false}},
    {"id": "volume", "type": "Slider", "props": {"value": 0.0, "minValue": 0.0, "maxValue": 10.0, "step": 1.0}}]})");

TEST_F(StatusBarSocketTest, ARenderPatchesAndTheUsersInputTravelBothWays) {
    send({{"type", "render"},
          {"payload",
           {{"root", kRoot},
            {"statusBar", {{"icon", "star"}, {"title", "Demo"}}},
            {"window", {{"width", 320.0}, {"height", 240.0}}}}}});
    ASSERT_TRUE(spinUntilPrinted("\"ViewStore updated\""));
    EXPECT_EQ(statusBar_->model().title, "Demo");
    EXPECT_EQ(statusBar_->model().popoverWidth, 320);
    EXPECT_EQ(nextEvent(), "_app disappear");  // the pre-warm

    send({{"type", "patch"}, {"payload", {{"patches", nlohmann::json::parse(R"([
                {"op": "insert", "id": "root.0", "node": {"id": "extra", "type": "TextField", "props": {"text": ""}}},
                {"op": "remove", "id": "title"},
                {"op": "props", "id": "volume", "props": {"value": 5.0, "maxValue": 10.0}}])")}}}});
    ASSERT_TRUE(spinUntilPrinted("\"Patches applied\""));
    EXPECT_EQ(ui::testing::shape(*statusBar_->viewStore().node()), "root(extra,name,more,volume)");
    EXPECT_EQ(statusBar_->model().title, "");  // a patch without status-bar block empties it

    statusBar_->handleStatusBarClick();
    EXPECT_EQ(nextEvent(), "_app appear");
    auto& host = *statusBar_->popoverHost();
    ASSERT_TRUE(host.key("name", Qt::Key_H, "h"));
    EXPECT_EQ(nextEvent(), "name change:h");
    ASSERT_TRUE(host.key("extra", Qt::Key_Return));
    EXPECT_EQ(nextEvent(), "extra submit:");
    const QRectF more = host.frameOf("more").value_or(QRectF());
    host.click(more.topLeft() + QPointF(6, 6));
    EXPECT_EQ(nextEvent(), "more expand:true");
    const QRectF volume = host.frameOf("volume").value_or(QRectF());
    host.click(QPointF(volume.right() - 1, volume.center().y()));
    EXPECT_EQ(nextEvent(), "volume change:10.0");
    statusBar_->handleStatusBarClick();
    EXPECT_EQ(nextEvent(), "_app disappear");
}

TEST_F(StatusBarSocketTest, MenuChoicesAndSettingsTabsReportOverTheSocket) {
    send({{"type", "render"}, {"payload", {{"menu", nlohmann::json::parse(R"([
                {"id": "open", "title": "Open", "shortcut": "cmd+o"},
                {"id": "sep", "divider": true},
                {"id": "quit", "title": "Quit"}])")}}}});
    ASSERT_TRUE(spinUntilPrinted("\"No root view in payload\""));
    QMenu* menu = statusBar_->rightClickMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 3);
    menu->actions()[2]->trigger();
    EXPECT_EQ(nextEvent(), "quit menu:tap");

    send({{"type", "settingsRender"},
          {"payload", nlohmann::json::parse(R"({"title": "Demo settings", "tabs": [
                {"title": "General", "icon": "gearshape", "content": {"id": "g", "type": "VStack", "children": [
                    {"id": "nick", "type": "TextField", "props": {"text": ""}}]}},
                {"title": "About", "content": {"id": "a", "type": "Markdown", "props": {"text": "v1"}}}]})")}});
    send({{"type", "settingsOpen"}});
    ASSERT_TRUE(spinUntilPrinted("\"Settings open\""));
    QMainWindow* window = runtime_->settings()->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "General");
    auto* tab = qobject_cast<kit::ViewHost*>(window->centralWidget());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->key("nick", Qt::Key_Z, "z"));
    EXPECT_EQ(nextEvent(), "nick change:z");
    send({{"type", "settingsClose"}});
    ASSERT_TRUE(spinUntilPrinted("\"Settings window closed\""));
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zuv::testing
