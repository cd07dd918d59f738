#include "app/services/AppIdentity.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::ScratchDir;

TEST(AppIdentityTest, BundleInfoNamesTheApplication) {
    ScratchDir bundle;
    bundle.write("Contents/Info.plist",
                 "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                 "<key>CFBundleIdentifier</key><string>com.example.demo</string>"
                 "<key>CFBundleName</key><string>Demo</string>"
                 "<key>ZuvLaunchAtLogin</key><true/></dict></plist>");
    const auto identity = AppIdentity::ofBundle(BundleLayout{bundle.path().string()},
                                                "/apps/Demo.app/Contents/MacOS/zuv-runtime");
    EXPECT_EQ(identity.bundleIdentifier, "com.example.demo");
    EXPECT_EQ(identity.name, "Demo");
    EXPECT_TRUE(identity.launchAtLoginRequested);

    ScratchDir configHome;
    EXPECT_EQ(identity.autostartEntry(configHome.path()).file(),
              configHome.path() / "autostart" / "com.example.demo.desktop");
}

TEST(AppIdentityTest, OnlyABooleanTrueAsksForLaunchAtLogin) {
    ScratchDir bundle;
    bundle.write("Contents/Info.plist",
                 "<plist><dict><key>ZuvLaunchAtLogin</key><string>true</string></dict></plist>");
    const auto identity = AppIdentity::ofBundle(BundleLayout{bundle.path().string()}, "/x");
    EXPECT_FALSE(identity.launchAtLoginRequested);
    EXPECT_FALSE(identity.bundleIdentifier) << "a bundle without an identifier has none";
    EXPECT_EQ(identity.identifierOrDefault(), "dev.zuv.runtime");
    EXPECT_EQ(identity.name, "zuv-runtime");
}

TEST(AppIdentityTest, PlainExecutableUsesTheRuntimesOwnIdentity) {
    ScratchDir folder;
    const auto identity =
        AppIdentity::ofBundle(BundleLayout{folder.path().string()}, "/usr/bin/zuv-runtime");
    EXPECT_EQ(identity.bundleIdentifier, "dev.zuv.runtime");
    EXPECT_EQ(identity.name, "zuv-runtime");
    EXPECT_FALSE(identity.launchAtLoginRequested);
    EXPECT_EQ(identity.executablePath, "/usr/bin/zuv-runtime");
}

}  // namespace
}  // namespace zuv
