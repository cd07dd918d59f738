// The README's tray demo against the real runtime: every frame it sends is
// taken (none refused), and the popover's pre-warm reaches it as its first event.

#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "support/SpawnedProcess.h"

namespace zuv::testing {
namespace {

class TrayDemoEndToEndTest : public RuntimeFixture {};

TEST_F(TrayDemoEndToEndTest, RendersItsUiAndPrintsTheEventsItGets) {
    startListening();
    SpawnedProcess demo(
        {"/usr/bin/python3", std::string(ZUV_SOURCE_DIR) + "/examples/tray_demo.py"},
        {"ZUV_SOCKET=" + socketPath}, SpawnedProcess::Output::Captured);
    EXPECT_EQ(demo.readLine(), "rendered; click the status item, right-click it for the menu");
    EXPECT_EQ(demo.readLine(), "event: _app disappear");
    ASSERT_TRUE(runtime->waitForOutput("\"Popover prewarmed\""));
    ASSERT_TRUE(runtime->waitForOutput("\"Settings render - tabs:\" 2"));
    const std::string output = runtime->output();
    EXPECT_NE(output.find("\"StatusBarController.updateContent called, node:\" \"VStack\""),
              std::string::npos);
    EXPECT_EQ(output.find("Not available yet"), std::string::npos) << output;
    EXPECT_EQ(output.find("Failed to process message"), std::string::npos) << output;
}

}  // namespace
}  // namespace zuv::testing
