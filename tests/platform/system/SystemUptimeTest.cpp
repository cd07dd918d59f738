#include "platform/system/SystemUptime.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace zuv::platform {
namespace {

using testing::ScratchDir;

TEST(SystemUptimeTest, ReadsTheFirstFieldOfProcUptime) {
    ScratchDir proc;
    proc.write("uptime", "3725.42 14800.10\n");
    EXPECT_EQ(SystemUptime(proc.path()).seconds(), 3725.42);
}

TEST(SystemUptimeTest, UnreadableUptimeIsNothing) {
    ScratchDir proc;
    EXPECT_FALSE(SystemUptime(proc.path()).seconds());
    proc.write("uptime", "soon\n");
    EXPECT_FALSE(SystemUptime(proc.path()).seconds());
}

TEST(SystemUptimeTest, ThisMachineHasBeenUpForSomeTime) {
    const auto seconds = SystemUptime("/proc").seconds();
    ASSERT_TRUE(seconds);
    EXPECT_GT(*seconds, 0.0);
}

}  // namespace
}  // namespace zuv::platform
