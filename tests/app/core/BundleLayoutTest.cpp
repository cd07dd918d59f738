#include "app/core/BundleLayout.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/ScratchDir.h"

namespace zuv {
namespace {

using testing::ScratchDir;

TEST(BundleLayoutTest, BundleIsTwoFoldersAboveContentsMacOSElseTheExecutablesFolder) {
    const std::pair<std::string, std::string> cases[] = {
        {"/Apps/X.app/Contents/MacOS/zuv-runtime", "/Apps/X.app"},
        {"/opt/zuv/bin/zuv-runtime", "/opt/zuv/bin"},
        {"/Contents/MacOSX/zuv-runtime", "/Contents/MacOSX"},
        {"/X.app/Contents/MacOS/inner/zuv-runtime", "/X.app/Contents/MacOS/inner"},
    };
    for (const auto& [executable, bundle] : cases) {
        EXPECT_EQ(BundleLayout::forExecutable(executable).bundlePath, bundle) << executable;
    }
}

TEST(BundleLayoutTest, PathsInsideTheBundle) {
    const BundleLayout layout{"/B.app"};
    EXPECT_EQ(layout.interpreterHome(), "/B.app/Contents/Resources/python");
    EXPECT_EQ(layout.interpreter(), "/B.app/Contents/Resources/python/bin/python3");
    EXPECT_EQ(layout.appDirectory(), "/B.app/Contents/Resources/app");
    EXPECT_EQ(layout.vendorDirectory(), "/B.app/Contents/Resources/app/vendor");
    EXPECT_EQ(layout.sourceScript(), "/B.app/Contents/Resources/app/main.py");
    EXPECT_EQ(layout.compiledScript(), "/B.app/Contents/Resources/app/main.pyc");
}

TEST(BundleLayoutTest, CompiledScriptWinsAndTheInterpreterMakesABundledApp) {
    ScratchDir scratch;
    const BundleLayout layout{scratch.path().string()};
    EXPECT_FALSE(layout.isBundledApp());
    EXPECT_EQ(layout.script(), layout.sourceScript());
    scratch.write("Contents/Resources/python/bin/python3", "");
    scratch.write("Contents/Resources/app/main.pyc", "");
    EXPECT_TRUE(layout.isBundledApp());
    EXPECT_EQ(layout.script(), layout.compiledScript());
}

TEST(BundleLayoutTest, SocketPathsOfTheTwoModes) {
    const std::string perProcess = "/tmp/zuv-" + std::to_string(::getpid()) + ".sock";
    EXPECT_EQ(perProcessSocketPath(), perProcess);
    EXPECT_EQ(developmentSocketPath(nullptr), perProcess);
    EXPECT_EQ(developmentSocketPath("/run/me.sock"), "/run/me.sock");
    EXPECT_EQ(developmentSocketPath(""), "");  // set but empty: the server refuses it
}

TEST(BundleLayoutTest, InterpreterGetsSixVariablesInOrder) {
    const auto environment = interpreterEnvironment(BundleLayout{"/B.app"}, "/tmp/zuv-1.sock");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ZUV_SOCKET", "/tmp/zuv-1.sock"}, {"PYTHONPATH", "/B.app/Contents/Resources/app/vendor"},
        {"PYTHONDONTWRITEBYTECODE", "1"},  {"PYTHONHOME", "/B.app/Contents/Resources/python"},
        {"LC_ALL", "en_US.UTF-8"},         {"LANG", "en_US.UTF-8"}};
    EXPECT_EQ(environment, expected);
}

TEST(BundleLayoutTest, CurrentExecutableIsAnAbsoluteRealPath) {
    const std::string path = currentExecutablePath();
    EXPECT_TRUE(path.starts_with("/"));
    EXPECT_TRUE(path.ends_with("zuv_core_tests")) << path;
}

}  // namespace
}  // namespace zuv
