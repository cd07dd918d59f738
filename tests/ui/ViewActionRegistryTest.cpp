#include "ui/ViewActionRegistry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/dispatch/ManualMainQueue.h"

namespace zuv::ui {
namespace {

struct RecordingHandler : ActionHandler {
    std::vector<std::string>* calls;
    std::string name;
    RecordingHandler(std::vector<std::string>* calls, std::string name)
        : calls(calls), name(std::move(name)) {}
    void handleAction(const std::string& action, const ActionParams& params) override {
        std::string call = name + ":" + action;
        if (params) {
            for (const auto& [key, value] : *params) call += " " + key;
        }
        calls->push_back(call);
    }
};

class ViewActionRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::MainQueue::install(&queue); }
    void TearDown() override { platform::MainQueue::install(nullptr); }

    std::shared_ptr<ActionHandler> handler(std::string name) {
        return std::make_shared<RecordingHandler>(&calls, std::move(name));
    }

    platform::ManualMainQueue queue;
    std::ostringstream out;
    ViewActionRegistry registry{out};
    std::vector<std::string> calls;
};

TEST_F(ViewActionRegistryTest, ActionsRunLaterOnTheMainQueueInTheOrderPerformed) {
    registry.registerHandler("web", handler("a"));
    message::DynamicParams params;
    params["url"] = AnyCodable{std::string("https://example.org")};
    registry.performAction("web", "load", params);
    registry.performAction("web", "reload", std::nullopt);
    EXPECT_TRUE(calls.empty()) << "never inside the message that asked";
    queue.runPending();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:load url", "a:reload"}));
    EXPECT_EQ(out.str(),
              "\"ViewActionRegistry: registered handler for\" \"web\"\n"
              "\"ViewActionRegistry: performing action\" \"load\" \"on\" \"web\"\n"
              "\"ViewActionRegistry: performing action\" \"reload\" \"on\" \"web\"\n");
}

TEST_F(ViewActionRegistryTest, UnknownIdsAreOnlyReported) {
    registry.performAction("nobody", "reload", std::nullopt);
    registry.unregisterHandler("nobody");
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_EQ(out.str(),
              "\"ViewActionRegistry: no handler found for\" \"nobody\"\n"
              "\"ViewActionRegistry: unregistered handler for\" \"nobody\"\n");
}

TEST_F(ViewActionRegistryTest, ALaterHandlerReplacesTheEarlierOne) {
    registry.registerHandler("web", handler("first"));
    registry.registerHandler("web", handler("second"));
    registry.performAction("web", "stop", std::nullopt);
    queue.runPending();
    EXPECT_EQ(calls, (std::vector<std::string>{"second:stop"}));
}

TEST_F(ViewActionRegistryTest, AnActionPerformedBeforeUnregisteringStillArrives) {
    registry.registerHandler("web", handler("a"));
    registry.performAction("web", "goBack", std::nullopt);
    registry.unregisterHandler("web");
    queue.runPending();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:goBack"}));
}

}  // namespace
}  // namespace zuv::ui
