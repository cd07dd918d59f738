#include <gtest/gtest.h>

#include <QWidgetAction>

#include "ViewsTestSupport.h"
#include "kit/input/ContextMenuBuilder.h"

namespace zuv::kit {
namespace {

EnvironmentPatch disabling() {
    EnvironmentPatch patch;
    patch.disable = true;
    return patch;
}

TEST(InputContextMenu, ItemsAreOrdinaryViews) {
    int opened = 0;
    const View wrapper = testing::red().contextMenu({
        button(hstack({symbol("folder"), text("Open")}),
               {ButtonRole::None, [&opened] { ++opened; }}),
        divider(),
        text("Read only"),
        testing::red().frame(30, 10),
        button(text("Off"), {ButtonRole::None, [&opened] { ++opened; }}).environment(disabling()),
    });
    const auto menu = buildContextMenu(contextMenuItems(wrapper.data()));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);

    EXPECT_EQ(actions[0]->text(), "Open");
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_TRUE(actions[0]->isEnabled());
    actions[0]->trigger();
    EXPECT_EQ(opened, 1);

    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), "Read only");
    EXPECT_FALSE(actions[2]->isEnabled());

    auto* drawn = qobject_cast<QWidgetAction*>(actions[3]);
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn->defaultWidget(), nullptr);

    EXPECT_EQ(actions[4]->text(), "Off");
    EXPECT_FALSE(actions[4]->isEnabled());
    actions[4]->trigger();
    EXPECT_EQ(opened, 1);
}

TEST(InputContextMenu, NoItemsGiveAnEmptyMenu) {
    EXPECT_TRUE(contextMenuItems(testing::red().contextMenu({}).data()).empty());
    EXPECT_TRUE(buildContextMenu({})->actions().isEmpty());
}

}  // namespace
}  // namespace zuv::kit
