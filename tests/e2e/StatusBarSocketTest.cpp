// The status-bar host behind the real dispatcher and socket server, on the
// Qt main thread of this process: a driver renders, patches, sends a menu and
// settings tabs, and what the user does in the popover, the menu and the
// settings window comes back over the socket as events.

#include <gtest/gtest.h>

#include "app/core/AppDelegate.h"
#include "platform/qt/QtMainQueue.h"
#include "support/CapturedOutput.h"
#include "support/DriverClient.h"
#include "support/ScratchDir.h"
#include "support/WidgetsApp.h"
#include "ui/SettingsWindowController.h"
#include "ui/StatusBarController.h"
#include "ui/UiTestSupport.h"
#include "ui/statusbar/StatusBarTestSupport.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include "ui/popover/StandInDesktop.h"

namespace zuv::testing {
namespace {

using ui::testing::writeJson;

std::string body(const nlohmann::json& message) {
    wire::WireWriter out;
    writeJson(out, message);
    return std::string(out.take());
}

class StatusBarSocketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ensureWidgetsApplication()) GTEST_SKIP() << "another application object exists";
        AppFeatures features;
        features.makeStatusBar = [this] {
            auto controller = std::make_unique<ui::StatusBarController>(ui::makeStandInDesktop(),
                                                                        out_.stream(), logger_);
            statusBar_ = controller.get();
            return controller;
        };
        features.makeSettingsWindow = [this] {
            auto controller = std::make_unique<ui::SettingsWindowController>(out_.stream());
            settings_ = controller.get();
            return controller;
        };
        delegate_ = std::make_shared<AppDelegate>(
            AppPlatform{
                .mainQueue = mainQueue_,
                .terminate = [] {},
                .runCriticalAlert = [](const CriticalAlert&) {},
                .executablePath = (scratch_.path() / "bin" / "zuv-runtime").string(),
                .socketSetting = socketPath_,
                .clearLog = [] {},
                .out = out_.stream(),
                .logger = logger_,
            },
            std::move(features));
        delegate_->applicationDidFinishLaunching();
        driver_ = std::make_unique<DriverClient>(socketPath_);
        ASSERT_TRUE(spinUntilPrinted("Client connected"));
    }

    void TearDown() override {
        if (delegate_) delegate_->applicationWillTerminate();
    }

    bool spinUntilPrinted(std::string_view line, std::size_t times = 1) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::size_t count = 0;
            const std::string text = out_.text();
            for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
                ++count;
            }
            if (count >= times) return true;
        }
        return false;
    }

    void send(const nlohmann::json& message) { driver_->sendFrame(body(message)); }

    // The next event as "nodeId event"; the event loop runs while it is awaited.
    std::string nextEvent() {
        QElapsedTimer timer;
        timer.start();
        while (!driver_->hasPendingBytes() && timer.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const auto frame = driver_->readFrame(std::chrono::seconds(1));
        if (!frame) return "(none)";
        const PlainMap map = plainMapOf(*frame);
        const auto text = [&](const char* key) {
            const auto found = map.find(key);
            const auto* value = found == map.end() ? nullptr : found->second.get<std::string>();
            return value ? *value : std::string("?");
        };
        return text("nodeId") + " " + text("event");
    }

    ScratchDir scratch_;
    const std::string socketPath_ = (scratch_.path() / "driver.sock").string();
    platform::QtMainQueue mainQueue_;
    CapturedOutput out_;
    Logger logger_{LogConfig{LogLevel::debug, false, false}, ""};
    ui::StatusBarController* statusBar_ = nullptr;
    ui::SettingsWindowController* settings_ = nullptr;
    std::shared_ptr<AppDelegate> delegate_;
    std::unique_ptr<DriverClient> driver_;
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
    QMainWindow* window = settings_->window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "General");
    auto* tab = qobject_cast<platform::views::ViewHost*>(window->centralWidget());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->key("nick", Qt::Key_Z, "z"));
    EXPECT_EQ(nextEvent(), "nick change:z");
    send({{"type", "settingsClose"}});
    ASSERT_TRUE(spinUntilPrinted("\"Settings window closed\""));
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zuv::testing
