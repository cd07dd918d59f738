#include "app/services/LaunchAtLoginRegistration.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::ScratchDir;

class LaunchAtLoginRegistrationTest : public ::testing::Test {
  protected:
    std::string registerOnce(bool requested) {
        platform::DefaultsStore standard(configHome_.path(), "com.example.demo");
        std::ostringstream out;
        registerLaunchAtLoginIfNeeded(requested, standard, entry_, out);
        return out.str();
    }

    [[nodiscard]] std::optional<nlohmann::json> registeredKey() const {
        return platform::DefaultsStore(configHome_.path(), "com.example.demo")
            .value("ZuvLaunchAtLoginRegistered");
    }

    ScratchDir configHome_;
    platform::AutostartEntry entry_{
        configHome_.path(), "com.example.demo", "Demo", {"/opt/demo/zuv-runtime"}};
};

TEST_F(LaunchAtLoginRegistrationTest, BundleThatDoesNotAskRegistersNothingSilently) {
    EXPECT_EQ(registerOnce(false), "");
    EXPECT_EQ(entry_.status(), platform::LoginItemStatus::NotRegistered);
    EXPECT_FALSE(registeredKey());
}

TEST_F(LaunchAtLoginRegistrationTest, RegistersOnceAndRemembersIt) {
    EXPECT_EQ(registerOnce(true), "\"Registered for launch at login\"\n");
    EXPECT_EQ(entry_.status(), platform::LoginItemStatus::Enabled);
    ASSERT_TRUE(registeredKey());
    EXPECT_TRUE(registeredKey()->is_boolean()) << "stored as a boolean, not as text";
    EXPECT_EQ(*registeredKey(), true);

    // The user switches it off; later starts leave it off.
    ASSERT_FALSE(entry_.disable());
    EXPECT_EQ(registerOnce(true), "\"Launch at login already registered\"\n");
    EXPECT_EQ(entry_.status(), platform::LoginItemStatus::NotRegistered);
}

TEST_F(LaunchAtLoginRegistrationTest, FailureIsPrintedAndTriedAgainNextTime) {
    configHome_.write("autostart", "a file where the folder belongs");
    EXPECT_EQ(registerOnce(true), "\"Failed to register for launch at login: Not a directory\"\n");
    EXPECT_FALSE(registeredKey());

    std::filesystem::remove(configHome_.path() / "autostart");
    EXPECT_EQ(registerOnce(true), "\"Registered for launch at login\"\n");
}

}  // namespace
}  // namespace zuv
