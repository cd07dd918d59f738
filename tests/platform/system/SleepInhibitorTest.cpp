#include "platform/system/SleepInhibitor.h"

#include <gtest/gtest.h>

#include "support/LogindInhibitors.h"
#include "support/PrivateBus.h"

namespace zuv::platform {
namespace {

using testing::listInhibitors;
using testing::PrivateBus;
using testing::waitForInhibitorCount;
using Inhibitor = testing::LogindInhibitor;

class SleepInhibitorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
        ASSERT_TRUE(bus_.isRunning());
        bus_.startMock("logind");
        ASSERT_TRUE(bus_.waitForName(QStringLiteral("org.freedesktop.login1")));
    }

    PrivateBus bus_;
};

TEST_F(SleepInhibitorTest, LocksAppearInLogindAndGoWhenReleased) {
    SleepInhibitor inhibitor(bus_.connection(), QStringLiteral("zuv-runtime"));

    const auto idle =
        inhibitor.acquire(SleepAssertionType::PreventUserIdleSystemSleep, "Rendering");
    const auto system = inhibitor.acquire(SleepAssertionType::PreventSystemSleep, "Backup");
    ASSERT_TRUE(idle);
    ASSERT_TRUE(system);
    EXPECT_NE(*idle, 0u);
    EXPECT_NE(*idle, *system);
    EXPECT_EQ(listInhibitors(bus_.connection()),
              (std::vector<Inhibitor>{{"idle", "zuv-runtime", "Rendering", "block"},
                                      {"sleep:idle", "zuv-runtime", "Backup", "block"}}));

    EXPECT_TRUE(inhibitor.release(*idle));
    ASSERT_TRUE(waitForInhibitorCount(bus_.connection(), 1));
    EXPECT_EQ(listInhibitors(bus_.connection()).front().why, "Backup");

    EXPECT_FALSE(inhibitor.release(*idle));  // already gone
    EXPECT_TRUE(inhibitor.release(*system));
    EXPECT_TRUE(waitForInhibitorCount(bus_.connection(), 0));
}

TEST_F(SleepInhibitorTest, LocksEndWithTheInhibitor) {
    {
        SleepInhibitor inhibitor(bus_.connection(), QStringLiteral("zuv-runtime"));
        ASSERT_TRUE(inhibitor.acquire(SleepAssertionType::PreventUserIdleDisplaySleep, "Slides"));
        EXPECT_EQ(listInhibitors(bus_.connection()).size(), 1u);
    }
    EXPECT_TRUE(waitForInhibitorCount(bus_.connection(), 0));
}

TEST(SleepInhibitorWithoutLogindTest, AcquireFailsAndNothingIsHeld) {
    testing::ensureQtApplication();
    SleepInhibitor inhibitor(QDBusConnection(QStringLiteral("zuv-no-bus")), QStringLiteral("zuv"));
    EXPECT_FALSE(inhibitor.acquire(SleepAssertionType::PreventSystemSleep, "x"));
    EXPECT_FALSE(inhibitor.release(1));
}

}  // namespace
}  // namespace zuv::platform
