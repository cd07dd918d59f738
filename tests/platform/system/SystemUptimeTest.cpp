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

TEST(SystemUptimeTest, UnreadableUptimeFallsBackToTheBootClock) {
    const double real = SystemUptime("/proc").seconds();
    ScratchDir proc;
    const double missing = SystemUptime(proc.path()).seconds();
    proc.write("uptime", "soon\n");
    const double garbled = SystemUptime(proc.path()).seconds();
    for (const double seconds : {missing, garbled}) {
        EXPECT_GE(seconds, real - 1.0);
        EXPECT_LT(seconds, real + 60.0);
    }
}

TEST(SystemUptimeTest, ThisMachineHasBeenUpForSomeTime) {
    EXPECT_GT(SystemUptime("/proc").seconds(), 0.0);
}

}  // namespace
}  // namespace zuv::platform
