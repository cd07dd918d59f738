#include "platform/system/InfoPropertyList.h"

#include <gtest/gtest.h>

#include "support/ScratchDir.h"

namespace zuv::platform {
namespace {

using testing::ScratchDir;

TEST(InfoPropertyListTest, ReadsTextsAndBooleansOfTheTopLevelDictionary) {
    ScratchDir bundle;
    const auto file = bundle.write("Contents/Info.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>CFBundleIdentifier</key>
    <string>com.example.demo</string>
    <key>LSUIElement</key>
    <integer>1</integer>
    <key>Nested</key>
    <dict><key>ZuvLaunchAtLogin</key><false/></dict>
    <key>ZuvLaunchAtLogin</key>
    <true/>
    <key>Disabled</key>
    <false/>
</dict>
</plist>
)");
    const auto list = InfoPropertyList::read(file);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->text("CFBundleIdentifier"), "com.example.demo");
    EXPECT_EQ(list->boolean("ZuvLaunchAtLogin"), true);
    EXPECT_EQ(list->boolean("Disabled"), false);
    EXPECT_FALSE(list->boolean("CFBundleIdentifier")) << "a text is not a boolean";
    EXPECT_FALSE(list->text("LSUIElement"));
    EXPECT_FALSE(list->text("Missing"));
}

TEST(InfoPropertyListTest, MissingOrForeignFilesReadAsNothing) {
    ScratchDir bundle;
    EXPECT_FALSE(InfoPropertyList::read(bundle.path() / "Contents" / "Info.plist"));
    EXPECT_FALSE(InfoPropertyList::read(bundle.write("binary.plist", "bplist00\x01\x02")));
    EXPECT_FALSE(InfoPropertyList::read(bundle.write("other.xml", "<html><body/></html>")));
    EXPECT_FALSE(InfoPropertyList::read(bundle.write("broken.plist", "<plist><dict><key>a")));
}

}  // namespace
}  // namespace zuv::platform
