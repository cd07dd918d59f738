// A "WebView" node through the live host: its page hosted as a widget,
// addressed by the driver's actions under its node id, and gone with it.

#include <gtest/gtest.h>

#include <chrono>

#include "ui/UiTestSupport.h"
#include "ui/ViewActionRegistry.h"
// Qt last
#include "kit/host/ViewHost.h"
#include "platform/qt/QtMainQueue.h"
#include "ui/natives/web/WebTestSupport.h"

#include <QWidget>

namespace zuv::ui {
namespace {

using testing::waitForLine;

class WebViewHostTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::prepareWebEngineForTests(); }
    void SetUp() override {
        platform::MainQueue::install(&queue);
        host.resize(240, 160);
    }
    void TearDown() override {
        host.render(kit::empty());
        platform::MainQueue::install(nullptr);
    }

    void show(const std::string& child) {
        host.render(
            testing::render(R"({"id":"root","type":"VStack","children":[)" + child + "]}", events));
    }

    platform::QtMainQueue queue;
    testing::CapturedCout out;
    testing::Events events;
    kit::ViewHost host;
};

TEST_F(WebViewHostTest, ThePageTakesActionsUnderItsNodeIdUntilTheNodeGoes) {
    show(R"({"id":"page","type":"WebView","props":{"html":"<title>Hosted</title>"}})");
    ASSERT_TRUE(waitForLine(out, "\"WebView loaded: about:blank\"\n")) << out.text();
    EXPECT_NE(out.text().find("\"ViewActionRegistry: registered handler for\" \"page\"\n"),
              std::string::npos);
    EXPECT_FALSE(host.findChildren<QWidget*>().isEmpty()) << "the page is hosted";

    message::DynamicParams params;
    params["script"] = AnyCodable{std::string("document.title")};
    ViewActionRegistry::shared().performAction("page", "evaluateJS", params);
    ASSERT_TRUE(waitForLine(out, "\"JS result:\" \"Hosted\"\n")) << out.text();

    show("");
    EXPECT_NE(out.text().find("\"ViewActionRegistry: unregistered handler for\" \"page\"\n"),
              std::string::npos);
    ViewActionRegistry::shared().performAction("page", "reload", std::nullopt);
    EXPECT_NE(out.text().find("\"ViewActionRegistry: no handler found for\" \"page\"\n"),
              std::string::npos);
    EXPECT_TRUE(events.empty());
}

TEST_F(WebViewHostTest, WithoutUsableContentThePlaceholderShows) {
    for (const char* props : {R"({})", R"({"url":""})", R"({"url":"http://a b/"})"}) {
        testing::Events placeholderEvents;
        const std::string dump =
            testing::render(std::string(R"({"id":"w","type":"WebView","props":)") + props + "}",
                            placeholderEvents)
                .dump();
        EXPECT_NE(dump.find("No content"), std::string::npos) << props << "\n" << dump;
        EXPECT_NE(dump.find("globe"), std::string::npos) << dump;
    }
    EXPECT_EQ(out.text().find("ViewActionRegistry"), std::string::npos) << "nothing registers";
}

}  // namespace
}  // namespace zuv::ui
