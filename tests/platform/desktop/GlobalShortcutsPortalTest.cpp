// Global shortcuts against a portal stand-in on a private session bus: what
// is bound, what an activation hands on, and the one line when the portal
// is missing, refuses or stays silent.

#include "platform/desktop/GlobalShortcutsPortal.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/system/DBusCall.h"
#include "support/EventLoopWait.h"
#include "support/PortalStandIn.h"
#include "support/PrivateBus.h"

namespace zuv::platform {
namespace {

using testing::PortalStandIn;
using testing::PrivateBus;
using testing::runLoopFor;
using testing::waitUntil;

const std::string kUnavailable =
    "Global hotkeys are unavailable: this Wayland session lets no program watch keys pressed in "
    "other programs; hotkeys work in our own windows\n";

bool printed(PortalStandIn& portal, const std::string& text) {
    return waitUntil([&] { return portal->output().find(text) != std::string::npos; });
}

void activate(const PrivateBus& bus, const std::string& id) {
    const DBusTarget standIn{kPortalService, kPortalPath, QStringLiteral("test.PortalStandIn")};
    ASSERT_TRUE(callDBus(bus.connection(), standIn, QStringLiteral("Activate"),
                         {QString::fromStdString(id)}, 5000));
}

class GlobalShortcutsPortalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!bus.isRunning()) GTEST_SKIP() << "no dbus-daemon";
    }

    PrivateBus bus;
    std::ostringstream out;
    std::vector<std::string> activated;
    GlobalShortcuts::Handler record = [this](const std::string& c) { activated.push_back(c); };
};

TEST_F(GlobalShortcutsPortalTest, BindsEachCombinationOnceAndHandsOnItsActivations) {
    PortalStandIn portal(bus.folder(), bus.address(), "answer");
    ASSERT_TRUE(portal.waitUntilReady());
    GlobalShortcutsPortal shortcuts(bus.connection(), out);
    auto monitor = shortcuts.bind({"cmd+shift+k", "opt+1", "Cmd+K", "opt+1"}, record);
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(printed(portal, "bound opt+1 ALT+1\n")) << portal->output();
    // A text no press can make is not bound.
    EXPECT_EQ(portal->output(), "ready\nbound cmd+shift+k SHIFT+LOGO+k\nbound opt+1 ALT+1\n");

    activate(bus, "opt+1");
    ASSERT_TRUE(waitUntil([&] { return !activated.empty(); }));
    activate(bus, "Cmd+K");
    runLoopFor(std::chrono::milliseconds(300));
    EXPECT_EQ(activated, std::vector<std::string>{"opt+1"});

    monitor.reset();
    EXPECT_TRUE(printed(portal, "closed session\n"));
    EXPECT_EQ(out.str(), "");
}

TEST_F(GlobalShortcutsPortalTest, AMissingRefusingOrSilentPortalIsOneLine) {
    const PortalTimeouts quick{2000, 300};
    for (const std::string mode : {"absent", "refuse", "silent"}) {
        SCOPED_TRACE(mode);
        std::unique_ptr<PortalStandIn> portal;
        if (mode != "absent") {
            portal = std::make_unique<PortalStandIn>(bus.folder(), bus.address(), mode);
            ASSERT_TRUE(portal->waitUntilReady());
        }
        std::ostringstream lines;
        GlobalShortcutsPortal shortcuts(bus.connection(), lines, quick);
        auto first = shortcuts.bind({"cmd+k"}, record);
        ASSERT_TRUE(waitUntil([&] { return !lines.str().empty(); }));
        // Said once however often hotkeys are bound again.
        auto second = shortcuts.bind({"opt+1"}, record);
        runLoopFor(std::chrono::milliseconds(800));
        EXPECT_EQ(lines.str(), kUnavailable);
        // A portal left waiting is told to drop the request.
        if (mode == "silent") {
            EXPECT_TRUE(printed(*portal, "closed request\n"));
        }
    }
    EXPECT_TRUE(activated.empty());
}

}  // namespace
}  // namespace zuv::platform
