// The popover on Wayland: a frameless window the compositor places, closed
// when it loses focus, without the grab a parentless popup would try. Run
// under Debian's weston: headless (it maps, nothing breaks) and nested in a
// private Xvfb, whose seat gives the keyboard focus that another window can
// take away.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "platform/desktop/tray/TrayDesktop.h"
#include "support/ScratchDir.h"
#include "support/SpawnedProcess.h"
#include "support/XvfbServer.h"

#include <QLibraryInfo>

namespace zuv::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSocket = "zuv-wayland";

struct Compositor {
    const char* name;
    const char* backend;
    bool hasSeat;  // the headless backend has no input, so no focus at all
};

const Compositor kCompositors[] = {
    {"headless", "--backend=headless-backend.so", false},
    {"nested_in_xvfb", "--backend=x11-backend.so", true},
};

void PrintTo(const Compositor& compositor, std::ostream* out) {
    *out << compositor.name;
}

class WaylandPopoverTest : public ::testing::TestWithParam<Compositor> {
  protected:
    void SetUp() override {
        for (const char* program : {"/usr/bin/weston", "/usr/bin/Xvfb"}) {
            if (!installed(program)) GTEST_SKIP() << program << " is not installed";
        }
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        if (!installed((plugins + "/platforms/libqwayland-generic.so").toStdString())) {
            GTEST_SKIP() << "qt6-wayland is not installed";
        }
        ::chmod(runtimeDir_.path().c_str(), 0700);  // Wayland refuses an open runtime folder
        std::vector<std::string> environment{"XDG_RUNTIME_DIR=" + runtimeDir_.path().string()};
        if (GetParam().hasSeat) {
            x_ = std::make_unique<XvfbServer>("1280x900x24");
            ASSERT_TRUE(x_->isRunning());
            environment.push_back("DISPLAY=" + x_->display());
        }
        weston_ = std::make_unique<SpawnedProcess>(
            std::vector<std::string>{"weston", GetParam().backend, "--use-pixman",
                                     std::string("--socket=") + kSocket, "--idle-time=0",
                                     "--width=1024", "--height=768"},
            environment);
        const auto socket = runtimeDir_.path() / kSocket;
        for (int i = 0; i < 200 && !installed(socket); ++i) std::this_thread::sleep_for(50ms);
        ASSERT_TRUE(installed(socket)) << "weston did not start";
    }

    // The probe opens the popover by itself, then shows another window.
    std::unique_ptr<TrayProbeProcess> startProbe() {
        return std::make_unique<TrayProbeProcess>(std::map<std::string, std::optional<std::string>>{
            {"XDG_RUNTIME_DIR", runtimeDir_.path().string()},
            {"WAYLAND_DISPLAY", kSocket},
            {"QT_QPA_PLATFORM", "wayland"},
            {"DISPLAY", std::nullopt},
            {"ZUV_PROBE_OPEN_AFTER_MS", "300"},
            {"ZUV_PROBE_FOCUS_AFTER_MS", "300"}});
    }

    ScratchDir runtimeDir_;
    std::unique_ptr<XvfbServer> x_;
    std::unique_ptr<SpawnedProcess> weston_;
};

TEST_P(WaylandPopoverTest, ThePopoverMapsAndClosesOnFocusLossWithoutAGrab) {
    auto probe = startProbe();
    ASSERT_TRUE((*probe)->waitForOutput("started on wayland", 20s))
        << (*probe)->output() << (*probe)->errors();
    ASSERT_TRUE((*probe)->waitForOutput("opened ", 10s)) << (*probe)->errors();
    const std::string opened = (*probe)->output();
    EXPECT_NE(opened.find(" exposed\n"), std::string::npos) << "mapped by the compositor";

    ASSERT_TRUE((*probe)->waitForOutput("other shown", 10s)) << (*probe)->output();
    if (GetParam().hasSeat) {
        EXPECT_TRUE((*probe)->waitForOutput("closed", 10s)) << (*probe)->output();
        EXPECT_EQ((*probe)->outputCount("closed"), 1u) << (*probe)->output();
    }
    EXPECT_FALSE((*probe)->waitForExit(10ms)) << "the probe ended: " << (*probe)->errors();
    const std::string errors = (*probe)->errors();
    for (const char* complaint : {"grab", "Grab", "popup", "Popup", "requestActivate"}) {
        EXPECT_EQ(errors.find(complaint), std::string::npos) << errors;
    }
}

INSTANTIATE_TEST_SUITE_P(Compositors, WaylandPopoverTest, ::testing::ValuesIn(kCompositors),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zuv::testing
