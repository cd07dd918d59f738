// The right-click menu built from menu records, chosen through its actions
// and its custom rows.

#include <gtest/gtest.h>

#include "ui/StatusBarMenu.h"
#include "ui/statusbar/StatusBarTestSupport.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidgetAction>

namespace zuv::ui::testing {
namespace {

// The menu list of a render frame whose "menu" is `json`.
MenuItems menuFromJson(const std::string& json) {
    nlohmann::json frame = {{"type", "render"},
                            {"payload", {{"menu", nlohmann::json::parse(json)}}}};
    return *decodedJsonFrame(frame).value().as<ZuvMessage::RenderPayload>()->menu;
}

QAction* actionOf(const QMenu& menu, const std::string& id) {
    for (QAction* action : menu.actions()) {
        if (action->property(kMenuItemIdProperty).toString().toStdString() == id) return action;
    }
    return nullptr;
}

void release(QWidget& widget, QPoint at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &up);
}

TEST(StatusBarMenu, ShortcutsReadAsTheTableSays) {
    struct Case {
        std::optional<std::string> text;
        Shortcut shortcut;
        const char* sequence;
    };
    const Case cases[] = {
        {std::nullopt, {}, ""},
        {"Shift+Cmd+S", {"s", true, true, false, false}, "Ctrl+Shift+S"},
        {"cmd", {"", true, false, false, false}, ""},
        {"a+b", {"b", false, false, false, false}, "B"},
        {"cmd++", {"", true, false, false, false}, ""},
        {"opt+ctrl+k", {"k", false, false, true, true}, "Meta+Alt+K"},
        {"command+option+control+,", {",", true, false, true, true}, "Meta+Ctrl+Alt+,"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseShortcut(c.text), c.shortcut) << c.text.value_or("(none)");
        EXPECT_EQ(keySequence(parseShortcut(c.text)).toString(), c.sequence)
            << c.text.value_or("(none)");
    }
}

TEST(StatusBarMenu, ItemsTakeTheirLookFromTheRecords) {
    ControllerFixture f;
    f.controller->updateMenu(menuFromJson(R"([
        {"id": "save", "title": "Save", "shortcut": "cmd+s", "icon": "star"},
        {"id": "sep", "title": "ignored", "divider": true, "children": [{"id": "x"}]},
        {"id": "on", "title": "On", "state": "on"},
        {"id": "mixed", "title": "Mixed", "state": "mixed"},
        {"id": "caps", "title": "Caps", "state": "ON"},
        {"id": "badge", "title": "Inbox", "badge": "3"},
        {"id": "off", "title": "Off", "enabled": false},
        {"id": "viewIcon", "title": "V", "icon": {"view": {"id": "v", "type": "Text"}}},
        {"id": "empty", "title": "Empty", "children": []}])"));
    const QMenu& menu = *f.controller->rightClickMenu();
    ASSERT_EQ(menu.actions().size(), 9);
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
    EXPECT_EQ(menu.actions()[1]->menu(), nullptr);
    EXPECT_EQ(actionOf(menu, "save")->shortcut().toString(), "Ctrl+S");
    EXPECT_FALSE(actionOf(menu, "save")->icon().isNull());
    EXPECT_TRUE(actionOf(menu, "viewIcon")->icon().isNull());
    EXPECT_TRUE(actionOf(menu, "on")->isChecked());
    EXPECT_FALSE(actionOf(menu, "mixed")->isChecked());
    EXPECT_FALSE(actionOf(menu, "mixed")->icon().isNull());  // the dash
    EXPECT_FALSE(actionOf(menu, "caps")->isChecked());
    EXPECT_TRUE(actionOf(menu, "badge")->text().endsWith("\t3"));
    EXPECT_FALSE(actionOf(menu, "off")->isEnabled());
    EXPECT_EQ(actionOf(menu, "empty")->menu(), nullptr);

    actionOf(menu, "off")->trigger();  // a disabled action does not fire
    actionOf(menu, "empty")->trigger();
    actionOf(menu, "save")->trigger();
    EXPECT_EQ(f.events, (Events{"empty menu:tap", "save menu:tap"}));
}

TEST(StatusBarMenu, ChoosingACheckedItemLeavesItsStateToTheDriver) {
    ControllerFixture f;
    f.controller->updateMenu(menuFromJson(R"([
        {"id": "on", "title": "On", "state": "on"},
        {"id": "group", "title": "Group", "state": "on", "children": [{"id": "c", "title": "C"}]}])"));
    const QMenu& menu = *f.controller->rightClickMenu();
    for (const char* id : {"on", "group"}) {
        QAction* action = actionOf(menu, id);
        action->trigger();
        action->trigger();
        action->toggle();
        EXPECT_TRUE(action->isChecked()) << id;
    }
    EXPECT_EQ(f.events, (Events{"on menu:tap", "on menu:tap"}));

    f.controller->updateMenu(menuFromJson(R"([{"id": "on", "title": "On"}])"));
    EXPECT_FALSE(actionOf(*f.controller->rightClickMenu(), "on")->isChecked())
        << "a new menu from the driver is what changes it";
}

TEST(StatusBarMenu, EveryAmpersandIsShownAndNoneMakesAMnemonic) {
    ControllerFixture f;
    f.controller->updateMenu(menuFromJson(R"([
        {"id": "mnemonic", "title": "Save &quit"},
        {"id": "spaced", "title": "Save & quit"},
        {"id": "doubled", "title": "A && B"},
        {"id": "badge", "title": "Inbox", "badge": "&1"},
        {"id": "sub", "title": "&More", "children": [{"id": "inner", "title": "&Inner"}]}])"));
    QMenu& menu = *f.controller->rightClickMenu();
    // Qt draws "&&" as one "&"; a single "&" would mark the next character.
    const struct {
        const char* id;
        const char* text;
    } shown[] = {{"mnemonic", "Save &&quit"},
                 {"spaced", "Save && quit"},
                 {"doubled", "A &&&& B"},
                 {"badge", "Inbox\t&&1"},
                 {"sub", "&&More"}};
    for (const auto& item : shown) {
        const QString text = actionOf(menu, item.id)->text();
        EXPECT_EQ(text, item.text) << item.id;
        EXPECT_TRUE(QKeySequence::mnemonic(text).isEmpty()) << item.id;
    }
    EXPECT_EQ(actionOf(*actionOf(menu, "sub")->menu(), "inner")->text(), "&&Inner");

    // Keys in the open menu choose nothing.
    menu.popup(QPoint(0, 0));
    for (const auto& [key, text] :
         {std::pair{Qt::Key_Q, "q"}, std::pair{Qt::Key_Space, " "}, std::pair{Qt::Key_M, "m"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&menu, &press);
    }
    EXPECT_TRUE(f.events.empty());
    menu.close();
}

TEST(StatusBarMenu, SubmenusNestAndOnlyTheirLeavesReport) {
    ControllerFixture f;
    f.controller->updateMenu(menuFromJson(R"([
        {"id": "a", "title": "A", "children": [
            {"id": "b", "title": "B", "children": [{"id": "c", "title": "C"}]}]}])"));
    QAction* a = actionOf(*f.controller->rightClickMenu(), "a");
    ASSERT_NE(a->menu(), nullptr);
    QAction* b = actionOf(*a->menu(), "b");
    ASSERT_NE(b->menu(), nullptr);
    a->trigger();
    b->trigger();
    actionOf(*b->menu(), "c")->trigger();
    EXPECT_EQ(f.events, Events{"c menu:tap"});
}

TEST(StatusBarMenu, CustomRowsAreTwoHundredWideAndReportOneTapOnly) {
    ControllerFixture f;
    f.controller->updateMenu(menuFromJson(R"([
        {"id": "row", "content": {"id": "inner", "type": "HStack", "children": [
            {"id": "field", "type": "TextField", "props": {"text": ""}}]},
         "state": "on", "badge": "9"},
        {"id": "tall", "height": 48.0, "content": {"id": "t", "type": "Text", "props": {"text": "T"}}},
        {"id": "huge", "height": 1e308, "content": {"id": "h", "type": "Text"}},
        {"id": "dim", "enabled": false, "content": {"id": "d", "type": "Text"}}])"));
    const QMenu& menu = *f.controller->rightClickMenu();
    auto rowOf = [&](const char* id) {
        return static_cast<QWidgetAction*>(actionOf(menu, id))->defaultWidget();
    };
    EXPECT_EQ(rowOf("row")->size(), QSize(200, 22));
    EXPECT_EQ(rowOf("tall")->size(), QSize(200, 48));
    EXPECT_EQ(rowOf("huge")->height(), 16384);         // clamped before it reaches Qt
    EXPECT_FALSE(actionOf(menu, "row")->isChecked());  // rows take no state

    release(*rowOf("row"), QPoint(5, 5));  // on the field inside: the row's tap only
    release(*rowOf("tall"), QPoint(190, 40));
    release(*rowOf("dim"), QPoint(5, 5));
    EXPECT_EQ(f.events, (Events{"row menu:tap", "tall menu:tap"}));
}

TEST(StatusBarMenu, ARenderWithoutMenuKeepsItAndAnEmptyListEmptiesIt) {
    ControllerFixture f;
    f.controller->updateMenu(menuFromJson(R"([{"id": "a", "title": "A"}])"));
    QMenu* first = f.controller->rightClickMenu();
    f.controller->updateContent(nodeFromJson(R"({"id": "r", "type": "VStack"})"));
    EXPECT_EQ(f.controller->rightClickMenu(), first);
    f.controller->updateMenu({});
    EXPECT_TRUE(f.controller->rightClickMenu()->actions().isEmpty());
    f.item->rightClick();
    EXPECT_EQ(f.item->poppedUpMenu(), nullptr);
}

}  // namespace
}  // namespace zuv::ui::testing
