// The settings window: created once, its size and title rules, one
// exclusive toolbar item per tab, tab changes, closing and reopening, and
// events of the tab's views.

#include <gtest/gtest.h>

#include "ui/SettingsWindowController.h"
#include "ui/statusbar/StatusBarTestSupport.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>

namespace zuv::ui::testing {
namespace {

ZuvMessage::SettingsRenderPayload settings(const std::string& json) {
    nlohmann::json frame = {{"type", "settingsRender"}, {"payload", nlohmann::json::parse(json)}};
    const auto message = decodedJsonFrame(frame);
    if (!message) return {};
    return *message->as<ZuvMessage::SettingsRenderPayload>();
}

std::string tab(const std::string& title, const std::string& contentId,
                const std::string& icon = "") {
    std::string text = R"({"title": ")" + title + "\"";
    if (!icon.empty()) text += R"(, "icon": ")" + icon + "\"";
    if (!contentId.empty()) {
        text += R"(, "content": {"id": ")" + contentId +
                R"(", "type": "VStack", "children": [{"id": ")" + contentId +
                R"(.field", "type": "TextField", "props": {"text": ""}}]})";
    }
    return text + "}";
}

const std::string kThreeTabs = "{\"tabs\": [" + tab("General", "g", "star") + "," +
                               tab("Account", "a") + "," + tab("About", "ab") + "]}";

struct SettingsFixture {
    SettingsFixture() { controller.setOnEvent(recordInto(events)); }

    // The id of the tree shown now.
    std::string shownContent() const {
        auto* host = qobject_cast<kit::ViewHost*>(controller.window()->centralWidget());
        if (!host) return "";
        for (const char* id : {"g", "a", "ab", "only"}) {
            if (host->findNode(id)) return id;
        }
        return "?";
    }
    std::vector<std::string> toolbarLabels() const {
        std::vector<std::string> labels;
        for (QAction* action : controller.toolbar()->actions()) {
            labels.push_back(action->text().toStdString());
        }
        return labels;
    }

    zuv::testing::CapturedOutput out;
    SettingsWindowController controller{out.stream()};
    Events events;
};

TEST(SettingsWindow, TheFirstRenderFixesSizeAndTitle) {
    SettingsFixture f;
    f.controller.render(
        settings(R"({"window": {"height": 500.0}, "tabs": [)" + tab("Only", "only") + "]}"));
    ASSERT_NE(f.controller.window(), nullptr);
    EXPECT_EQ(f.controller.window()->size(), QSize(450, 500));
    EXPECT_EQ(f.controller.window()->minimumSize(), QSize(450, 500)) << "not resizable";
    EXPECT_EQ(f.controller.window()->maximumSize(), QSize(450, 500)) << "not resizable";
    EXPECT_EQ(f.controller.window()->windowTitle(), "Settings");
    EXPECT_EQ(f.controller.toolbar(), nullptr);        // one tab: no toolbar
    EXPECT_FALSE(f.controller.window()->isVisible());  // rendering never shows it

    QMainWindow* window = f.controller.window();
    f.controller.render(settings(R"({"title": "Prefs", "window": {"width": 800.0}, "tabs": [)" +
                                 tab("Only", "only") + "]}"));
    EXPECT_EQ(f.controller.window(), window);
    EXPECT_EQ(window->size(), QSize(450, 500));
    EXPECT_EQ(window->windowTitle(), "Settings");
}

TEST(SettingsWindow, HostileSizesAreClampedBeforeTheWindowExists) {
    SettingsFixture f;
    f.controller.render(settings(R"({"window": {"width": -5.0, "height": 1e308}, "tabs": []})"));
    EXPECT_LE(f.controller.window()->height(), 16384);
    EXPECT_GE(f.controller.window()->width(), 0);
}

TEST(SettingsWindow, ThreeTabsMakeAnExclusiveToolbarAndTapsSwitchTabs) {
    SettingsFixture f;
    f.controller.render(settings(kThreeTabs));
    ASSERT_NE(f.controller.toolbar(), nullptr);
    EXPECT_EQ(f.toolbarLabels(), (std::vector<std::string>{"General", "Account", "About"}));
    const auto actions = f.controller.toolbar()->actions();
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_TRUE(actions[0]->actionGroup()->isExclusive());
    for (QAction* action : actions) EXPECT_FALSE(action->icon().isNull());  // gearshape stands in
    EXPECT_EQ(f.controller.window()->windowTitle(), "General");
    EXPECT_EQ(f.shownContent(), "g");

    actions[2]->trigger();
    EXPECT_EQ(f.controller.selectedTabIndex(), 2u);
    EXPECT_TRUE(actions[2]->isChecked());
    EXPECT_FALSE(actions[0]->isChecked());
    EXPECT_EQ(f.controller.window()->windowTitle(), "About");
    EXPECT_EQ(f.shownContent(), "ab");

    f.controller.render(settings(kThreeTabs));  // a render selects the first tab again
    EXPECT_EQ(f.shownContent(), "g");
    EXPECT_EQ(f.controller.window()->windowTitle(), "General");
}

TEST(SettingsWindow, ToolbarItemsShowTheirTitlesAsTheyAre) {
    SettingsFixture f;
    f.controller.render(settings("{\"tabs\": [" + tab("Sync & Backup", "g") + "," +
                                 tab("More...", "a") + "," + tab("&Advanced", "ab") + "]}"));
    QToolBar* toolbar = f.controller.toolbar();
    // Tool buttons draw "&&" as one "&"; a single "&" would mark a mnemonic.
    const std::vector<QString> shown{"Sync && Backup", "More...", "&&Advanced"};
    const auto actions = toolbar->actions();
    ASSERT_EQ(actions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(actions[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), shown[i]);
        EXPECT_TRUE(button->shortcut().isEmpty()) << shown[i].toStdString();
    }
    EXPECT_EQ(f.controller.window()->windowTitle(), "Sync & Backup");

    // Nothing offers to hide the toolbar.
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(5, 5));
    QCoreApplication::sendEvent(toolbar, &context);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(SettingsWindow, ATabWithoutContentKeepsTheEarlierViewButTakesTheTitle) {
    SettingsFixture f;
    f.controller.render(
        settings("{\"tabs\": [" + tab("General", "g") + "," + tab("Empty", "") + "]}"));
    f.controller.toolbarItemTapped("settingsTab.1");
    EXPECT_EQ(f.shownContent(), "g");
    EXPECT_EQ(f.controller.window()->windowTitle(), "Empty");
}

TEST(SettingsWindow, AOneTabRenderKeepsTheOldToolbarWhoseStaleItemsDoNothing) {
    SettingsFixture f;
    f.controller.render(settings(kThreeTabs));
    QToolBar* old = f.controller.toolbar();
    f.controller.render(settings("{\"tabs\": [" + tab("Only", "only") + "]}"));
    EXPECT_EQ(f.controller.toolbar(), old);
    EXPECT_EQ(f.shownContent(), "only");
    old->actions()[1]->trigger();
    old->actions()[2]->trigger();
    EXPECT_EQ(f.shownContent(), "only");
    EXPECT_EQ(f.controller.selectedTabIndex(), 0u);
    old->actions()[0]->trigger();
    EXPECT_EQ(f.shownContent(), "only");
}

TEST(SettingsWindow, ClosingHidesAndOpeningShowsTheSameWindow) {
    SettingsFixture f;
    f.controller.show();  // before any render: nothing to show
    f.controller.close();
    EXPECT_EQ(f.controller.window(), nullptr);

    f.controller.render(settings(kThreeTabs));
    f.controller.show();
    QMainWindow* window = f.controller.window();
    EXPECT_TRUE(window->isVisible());
    window->close();  // the close button
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(f.out.waitFor("\"Settings window closed\"", std::chrono::milliseconds(0)));
    f.controller.show();
    EXPECT_EQ(f.controller.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(f.shownContent(), "g");
    auto* host = qobject_cast<kit::ViewHost*>(window->centralWidget());
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->key("g.field", Qt::Key_X, "x"));
    f.controller.close();
    EXPECT_FALSE(window->isVisible());
    f.controller.show();
    EXPECT_EQ(window->centralWidget(), host);
    ASSERT_TRUE(host->key("g.field", Qt::Key_Y, "y"));
    EXPECT_EQ(f.events, (Events{"g.field change:x", "g.field change:xy"})) << "the text stays";
    f.controller.close();
}

TEST(SettingsWindow, TypingInATabReachesTheEventCallback) {
    SettingsFixture f;
    f.controller.render(settings(kThreeTabs));
    auto* host = qobject_cast<kit::ViewHost*>(f.controller.window()->centralWidget());
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->key("g.field", Qt::Key_X, "x"));
    EXPECT_EQ(f.events, Events{"g.field change:x"});
}

}  // namespace
}  // namespace zuv::ui::testing
