#include "platform/system/AutostartEntry.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/RunProgram.h"
#include "support/ScratchDir.h"

namespace zuv::platform {
namespace {

using testing::ScratchDir;

struct ExecCase {
    std::string name;
    std::vector<std::string> command;
    std::string expected;  // exactly as it appears after "Exec=" in the file
};

void PrintTo(const ExecCase& c, std::ostream* out) {
    *out << c.name;
}

class DesktopExecValueTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecValueTest, QuotesReservedCharactersAndEscapesTheValue) {
    EXPECT_EQ(desktopExecValue(GetParam().command), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, DesktopExecValueTest,
    ::testing::Values(
        ExecCase{"plain path", {"/opt/zuv/bin/zuv-runtime"}, "/opt/zuv/bin/zuv-runtime"},
        ExecCase{"space",
                 {"/home/ann/My Apps/Zuv.app/Contents/MacOS/zuv-runtime"},
                 "\"/home/ann/My Apps/Zuv.app/Contents/MacOS/zuv-runtime\""},
        ExecCase{"percent", {"/opt/100%/run"}, "/opt/100%%/run"},
        ExecCase{"dollar backtick quote",
                 {"/opt/$HOME/`x`/\"q\""},
                 "\"/opt/\\\\$HOME/\\\\`x\\\\`/\\\\\"q\\\\\"\""},
        ExecCase{"backslash", {"/opt/back\\slash"}, "\"/opt/back\\\\\\\\slash\""},
        ExecCase{"two arguments", {"/opt/a;b", "--flag"}, "\"/opt/a;b\" --flag"},
        ExecCase{"empty argument", {""}, "\"\""}));

class AutostartEntryTest : public ::testing::Test {
  protected:
    ScratchDir configHome_;
};

TEST_F(AutostartEntryTest, EnableWritesAValidEntryThatDisableRemoves) {
    const AutostartEntry entry(configHome_.path(), "com.example.Zuv Demo", "Zuv Demo",
                               {"/home/ann/Apps/Zuv Demo.app/Contents/MacOS/zuv-runtime"});
    EXPECT_EQ(entry.file(), configHome_.path() / "autostart" / "com.example.Zuv_Demo.desktop");
    EXPECT_EQ(entry.status(), LoginItemStatus::NotRegistered);

    ASSERT_FALSE(entry.enable());
    EXPECT_EQ(entry.status(), LoginItemStatus::Enabled);
    EXPECT_EQ(configHome_.read("autostart/com.example.Zuv_Demo.desktop"),
              "[Desktop Entry]\nType=Application\nName=Zuv Demo\n"
              "Exec=\"/home/ann/Apps/Zuv Demo.app/Contents/MacOS/zuv-runtime\"\n");
    struct stat info {};
    ASSERT_EQ(::stat(entry.file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    const auto validation = testing::runProgram({"desktop-file-validate", entry.file().string()});
    if (validation.exitStatus == -1) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(validation.exitStatus, 0) << validation.output;
    EXPECT_EQ(validation.output, "");

    ASSERT_FALSE(entry.disable());
    EXPECT_EQ(entry.status(), LoginItemStatus::NotRegistered);
    EXPECT_FALSE(std::filesystem::exists(entry.file()));
    EXPECT_FALSE(entry.disable()) << "an entry that is not there is disabled already";
}

TEST_F(AutostartEntryTest, EscapedExecPassesValidation) {
    const AutostartEntry entry(configHome_.path(), "dev.zuv.runtime", "Zuv",
                               {"/opt/we$ird `dir`/100%/back\\slash/zuv-runtime"});
    ASSERT_FALSE(entry.enable());
    const auto validation = testing::runProgram({"desktop-file-validate", entry.file().string()});
    if (validation.exitStatus == -1) GTEST_SKIP() << "desktop-file-validate is not installed";
    EXPECT_EQ(validation.exitStatus, 0) << validation.output;
}

TEST_F(AutostartEntryTest, HiddenEntryCountsAsNotRegistered) {
    const AutostartEntry entry(configHome_.path(), "dev.zuv.runtime", "Zuv", {"/opt/zuv"});
    configHome_.write("autostart/dev.zuv.runtime.desktop",
                      "[Desktop Entry]\nType=Application\nName=Zuv\nExec=/opt/zuv\nHidden=true\n");
    EXPECT_EQ(entry.status(), LoginItemStatus::NotRegistered);
    configHome_.write("autostart/dev.zuv.runtime.desktop",
                      "[Desktop Entry]\nType=Application\nName=Zuv\nExec=/opt/zuv\n"
                      "[Desktop Action x]\nHidden=true\n");
    EXPECT_EQ(entry.status(), LoginItemStatus::Enabled);
}

TEST_F(AutostartEntryTest, IdentifierCannotLeaveTheAutostartFolder) {
    const AutostartEntry entry(configHome_.path(), "../../evil", "Zuv", {"/opt/zuv"});
    EXPECT_EQ(entry.file().parent_path(), configHome_.path() / "autostart");
    EXPECT_EQ(entry.file().filename(), ".._.._evil.desktop");
}

TEST_F(AutostartEntryTest, UnwritableConfigHomeReportsTheFailure) {
    configHome_.write("autostart", "a file where the folder should be");
    const AutostartEntry entry(configHome_.path(), "dev.zuv.runtime", "Zuv", {"/opt/zuv"});
    EXPECT_TRUE(entry.enable());
    EXPECT_EQ(entry.status(), LoginItemStatus::NotRegistered);
}

}  // namespace
}  // namespace zuv::platform
