// Whole view trees through the runtime binary's socket: large trees arrive
// intact, a hostile one is refused like any bad frame.

#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "support/ViewTreeFrames.h"

namespace zuv::testing {
namespace {

class ViewTreeEndToEndTest : public RuntimeFixture {};

Mp render(std::string_view type, std::string_view treeKey, Mp tree) {
    return Mp::map(
        {{"type", std::string(type)}, {"payload", Mp::map({{treeKey, std::move(tree)}})}});
}

TEST_F(ViewTreeEndToEndTest, TenThousandNodeTreesArriveWhole) {
    startListening();
    auto driver = connectDriver();
    driver->sendFrame(render("render", "root", wideTree(10'000)).bytes());
    driver->sendFrame(render("flatRender", "nodes", flatList(10'000, 3)).bytes());
    driver->sendFrame(clipboardRead("after").bytes());
    EXPECT_EQ(reply(*driver)["nodeId"], PlainValue("after"));
    runtime->waitForOutputCount("\"Updating content with root type:\" \"VStack\"\n", 2);
    EXPECT_EQ(runtime->outputCount("\"Updating content with root type:\" \"VStack\"\n"), 2u)
        << runtime->output();
    EXPECT_EQ(runtime->outputCount("Failed to process message"), 0u);
}

TEST_F(ViewTreeEndToEndTest, TenThousandDeepTreeIsRefusedAndTheConnectionStays) {
    startListening();
    auto driver = connectDriver();
    driver->sendFrame(render("render", "root", deepTree(10'000)).bytes());
    driver->sendFrame(clipboardRead("after").bytes());
    EXPECT_EQ(reply(*driver)["nodeId"], PlainValue("after"));
    // The answer can overtake the runtime's output on its way to the test.
    ASSERT_TRUE(runtime->waitForOutput("\"Failed to process message:\"")) << runtime->output();
    EXPECT_EQ(runtime->outputCount("\"Failed to process message:\""), 1u) << runtime->output();
    EXPECT_EQ(runtime->outputCount("Updating content"), 0u);
    EXPECT_EQ(runtime->outputCount("Client disconnected"), 0u);
}

}  // namespace
}  // namespace zuv::testing
