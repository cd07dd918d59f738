// The README's example driver against the real runtime.

#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "support/SpawnedProcess.h"

namespace zuv::testing {
namespace {

class ExampleDriverEndToEndTest : public RuntimeFixture {};

TEST_F(ExampleDriverEndToEndTest, HelloReadsTheClipboardAndEndsTheRuntime) {
    startListening();
    {
        auto driver = connectDriver();
        driver->sendFrame(clipboardWrite("from the test").bytes());
        driver->sendFrame(clipboardRead("sync").bytes());
        ASSERT_EQ(reply(*driver)["nodeId"], PlainValue("sync"));
    }
    SpawnedProcess hello({"/usr/bin/python3", std::string(ZUV_SOURCE_DIR) + "/examples/hello.py"},
                         {"ZUV_SOCKET=" + socketPath}, SpawnedProcess::Output::Captured);
    EXPECT_EQ(hello.readLine(),
              "event from the runtime: {'type': 'event', 'nodeId': 'hello', 'event': "
              "'clipboard:from the test'}");
    EXPECT_EQ(runtime->waitForExit(), 0);
}

}  // namespace
}  // namespace zuv::testing
