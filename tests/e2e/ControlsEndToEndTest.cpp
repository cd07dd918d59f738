// Buttons, toggles and pickers through the driver's socket: a driver renders
// them and gets "tap" and the controls' changes back as event frames.

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "RuntimeFixture.h"
#include "app/core/StatusBarHost.h"
#include "support/InProcessRuntime.h"
#include "support/WidgetsApp.h"
#include "ui/UiTestSupport.h"

#include "kit/host/ViewHost.h"

namespace zuv::testing {
namespace {

constexpr const char* kControls = R"({"id":"root","type":"VStack","children":[
    {"id":"go","type":"Button","props":{"label":"Go"}},
    {"id":"wifi","type":"Toggle","props":{"label":"Wi-Fi","isOn":true}},
    {"id":"size","type":"Picker","props":{"label":"Size","selection":"s",
     "options":[{"value":"s","label":"Small"},{"value":"l","label":"Large"}],
     "pickerStyles":{"style":"segmented"}}}]})";

std::string renderFrame() {
    const nlohmann::json frame = {{"type", "render"},
                                  {"payload", {{"root", nlohmann::json::parse(kControls)}}}};
    return ui::testing::jsonFrameBody(frame);
}

PlainMap event(const std::string& nodeId, const std::string& text) {
    return {{"type", "event"}, {"nodeId", nodeId}, {"event", text}};
}

class ControlsEndToEndTest : public RuntimeFixture {};

// The binary shows the tree in its popover, where only a person clicks; the
// frame must be taken whole and the connection stay.
TEST_F(ControlsEndToEndTest, TheBinaryTakesTheControlsTree) {
    startListening();
    auto driver = connectDriver();
    const std::string unavailable = "\"Not available yet:\" \"status bar\"\n";
    const std::size_t before = runtime->outputCount(unavailable);
    driver->sendFrame(renderFrame());
    driver->sendFrame(clipboardRead("after").bytes());
    EXPECT_EQ(reply(*driver)["nodeId"], PlainValue("after"));
    if (runtime->outputCount(unavailable) > before) {
        GTEST_SKIP() << "this binary has no status-bar host yet";
    }
    ASSERT_TRUE(runtime->waitForOutput("\"Updating content with root type:\" \"VStack\"\n"))
        << runtime->output();
    EXPECT_EQ(runtime->outputCount("Failed to process message"), 0u) << runtime->output();
}

// Stands in for the popover: hands each rendered root and the event handler
// to the test's (Qt) thread, which hosts the tree and clicks it.
struct PopoverStandIn : StatusBarHost {
    struct Shared {
        std::mutex mutex;
        std::optional<RootNode> root;
        EventSender handler;
    };
    explicit PopoverStandIn(std::shared_ptr<Shared> shared) : shared(std::move(shared)) {}

    void setEventHandler(EventSender handler) override {
        const std::lock_guard lock(shared->mutex);
        shared->handler = std::move(handler);
    }
    void updateContent(const RootNode& root) override {
        const std::lock_guard lock(shared->mutex);
        shared->root = root;
    }
    void updateStatusBar(const std::optional<StatusIcon>&,
                         const std::optional<std::string>&) override {}
    void updateWindowSize(std::optional<double>, std::optional<double>) override {}
    void updateMenu(const MenuItems&) override {}
    void applyPatches(const PatchList&) override {}
    void handleAction(const std::string&, const std::string&, const ActionParams&) override {}

    std::shared_ptr<Shared> shared;
};

TEST(ControlsThroughTheSocket, TheDriverGetsTapToggleAndPickerEvents) {
    if (!ensureWidgetsApplication()) GTEST_SKIP() << "needs a widgets application";
    auto shared = std::make_shared<PopoverStandIn::Shared>();
    InProcessRuntime runtime([](ServiceRouter&) {},
                             [shared] { return std::make_unique<PopoverStandIn>(shared); });
    runtime.driver().sendFrame(renderFrame());

    std::optional<RootNode> root;
    EventSender handler;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!root && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::lock_guard lock(shared->mutex);
        root = shared->root;
        handler = shared->handler;
    }
    ASSERT_TRUE(root.has_value()) << runtime.output().text();
    ASSERT_TRUE(handler);

    kit::ViewHost host;
    host.resize(300, 200);
    ::testing::internal::CaptureStdout();
    host.render(ui::DynamicView(std::move(*root), handler).body());
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(host.click("go"));
    ASSERT_TRUE(host.click("wifi"));
    const QRectF size = host.frameOf("size").value_or(QRectF());
    host.click(QPointF(size.right() - 5, size.center().y()));

    const PlainMap expected[] = {event("go", "tap"), event("wifi", "change:false"),
                                 event("size", "change:l")};
    for (const auto& frame : expected) {
        const auto body = runtime.driver().readFrame();
        ASSERT_TRUE(body.has_value()) << runtime.output().text();
        EXPECT_EQ(plainMapOf(*body), frame);
    }
}

}  // namespace
}  // namespace zuv::testing
