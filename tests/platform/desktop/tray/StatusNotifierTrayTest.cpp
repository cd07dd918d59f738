// The status item with a StatusNotifierWatcher stand-in on a private session
// bus (and a private Xvfb, no XEmbed tray): registration whatever the start
// order, and the host's calls as a panel would make them.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/desktop/tray/TrayDesktop.h"
#include "support/PrivateBus.h"
#include "support/WatcherStandIn.h"
#include "support/XvfbServer.h"

namespace zuv::testing {
namespace {

using namespace std::chrono_literals;

const QRect kScreen(0, 0, 1024, 768);

class StatusNotifierTrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* program : {"/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/dbus-daemon"}) {
            if (!installed(program)) GTEST_SKIP() << program << " is not installed";
        }
        if (!pythonHasModule("dbus") || !pythonHasModule("gi")) {
            GTEST_SKIP() << "python3-dbus or python3-gi is missing";
        }
        bus_ = std::make_unique<PrivateBus>();
        ASSERT_TRUE(bus_->isRunning());
        x_ = std::make_unique<XvfbServer>("1024x768x24");
        ASSERT_TRUE(x_->isRunning());
    }

    void startWatcher() {
        watcher_ = std::make_unique<WatcherStandIn>(bus_->folder(), bus_->address());
        ASSERT_TRUE(watcher_->waitUntilWatching()) << (*watcher_)->errors();
    }
    void startProbe() {
        probe_ =
            std::make_unique<TrayProbeProcess>(std::map<std::string, std::optional<std::string>>{
                {"DISPLAY", x_->display()},
                {"QT_QPA_PLATFORM", "xcb"},
                {"DBUS_SESSION_BUS_ADDRESS", bus_->address()}});
        ASSERT_TRUE(probe()->waitForOutput("started on xcb", 20s));
    }
    // The bus name the item registered under, once its whole line is in.
    std::string registeredItem() {
        const std::string mark = "registered ";
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string out = (*watcher_)->output();
            const auto at = out.rfind(mark);
            if (at != std::string::npos && out.find('\n', at) != std::string::npos) {
                const auto name = at + mark.size();
                return out.substr(name, out.find(' ', name) - name);
            }
            std::this_thread::sleep_for(50ms);
        }
        return {};
    }

    // Calls the item as a host would, with Debian's python3-dbus.
    ProgramResult callItem(const std::string& calls) {
        const std::string script =
            "import sys, dbus\n"
            "bus = dbus.SessionBus()\n"
            "item = bus.get_object(sys.argv[1], '/StatusNotifierItem')\n"
            "sni = dbus.Interface(item, 'org.kde.StatusNotifierItem')\n"
            "props = dbus.Interface(item, dbus.PROPERTIES_IFACE)\n" +
            calls;
        return runWith({"DBUS_SESSION_BUS_ADDRESS=" + bus_->address()},
                       {pythonPath(), "-c", script, item_});
    }
    void moveMouse(int x, int y) {
        const auto moved = runWith({"DISPLAY=" + x_->display()},
                                   {"xdotool", "mousemove", std::to_string(x), std::to_string(y)});
        ASSERT_EQ(moved.exitStatus, 0) << moved.output;
    }
    void startRegistered() {
        startWatcher();
        startProbe();
        item_ = registeredItem();
        ASSERT_FALSE(item_.empty()) << probe()->output() << probe()->errors();
    }
    TrayProbeProcess& probe() { return *probe_; }

    std::unique_ptr<PrivateBus> bus_;
    std::unique_ptr<XvfbServer> x_;
    std::unique_ptr<WatcherStandIn> watcher_;
    std::unique_ptr<TrayProbeProcess> probe_;
    std::string item_;
};

TEST_F(StatusNotifierTrayTest, TheItemRegistersWhenTheWatcherIsThereFirst) {
    startRegistered();
    EXPECT_EQ(probe()->outputCount("No system tray"), 0u);
}

// Qt keeps its first "no watcher" answer; the item must still end up
// registered when the watcher starts after us.
TEST_F(StatusNotifierTrayTest, TheItemRegistersWhenTheWatcherComesLater) {
    startProbe();
    ASSERT_TRUE(
        probe()->waitForOutput("No system tray: nothing owns org.kde.StatusNotifierWatcher", 20s))
        << probe()->output();
    std::this_thread::sleep_for(1500ms);
    startWatcher();
    EXPECT_FALSE(registeredItem().empty()) << probe()->errors();
    EXPECT_EQ(probe()->outputCount("No system tray"), 1u) << "said once, not on every check";
}

TEST_F(StatusNotifierTrayTest, TheItemRegistersAgainWhenTheWatcherRestarts) {
    startRegistered();
    watcher_.reset();  // killed: the bus name goes with it
    std::this_thread::sleep_for(500ms);
    startWatcher();
    EXPECT_FALSE(registeredItem().empty())
        << probe()->errors() << (*watcher_)->output() << (*watcher_)->errors();
}

// A panel may pass coordinates relative to itself, or junk: the popover
// opens at the cursor, on the screen.
TEST_F(StatusNotifierTrayTest, ActivateWithJunkCoordinatesOpensThePopoverAtTheCursor) {
    startRegistered();
    const struct {
        int cursorX, cursorY;
        const char* call;
        QRect expected;
    } cases[] = {
        {300, 400, "sni.Activate(-99999, 77777)", QRect(170, 401, 260, 180)},
        {1000, 760, "sni.Activate(2147483647, -2147483648)", QRect(764, 580, 260, 180)},
        {5, 5, "sni.Activate(0, 0)", QRect(0, 6, 260, 180)},
    };
    int opened = 0;
    for (const auto& c : cases) {
        moveMouse(c.cursorX, c.cursorY);
        std::this_thread::sleep_for(400ms);
        const auto call = callItem(std::string(c.call) + "\n");
        ASSERT_EQ(call.exitStatus, 0) << call.output;
        ASSERT_TRUE(probe()->waitForOutputCount("opened ", std::size_t(++opened), 10s))
            << probe()->output();
        EXPECT_EQ(lastRect(probe()->output(), "opened"), c.expected) << c.call;
        EXPECT_EQ(lastRect(probe()->output(), "screen"), kScreen);
        // Closed again through the host, ready for the next case.
        std::this_thread::sleep_for(500ms);
        ASSERT_EQ(callItem("sni.Activate(0, 0)\n").exitStatus, 0);
        ASSERT_TRUE(probe()->waitForOutputCount("closed", std::size_t(opened), 10s));
    }
}

TEST_F(StatusNotifierTrayTest, TwoActivateCallsInADoubleClickAreOneToggle) {
    startRegistered();
    const auto call = callItem("sni.Activate(10, 10)\nsni.Activate(10, 10)\n");
    ASSERT_EQ(call.exitStatus, 0) << call.output;
    ASSERT_TRUE(probe()->waitForOutput("opened ", 10s)) << probe()->output();
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(probe()->outputCount("activated"), 1u) << probe()->output();
    EXPECT_EQ(probe()->outputCount("closed"), 0u) << probe()->output();
}

TEST_F(StatusNotifierTrayTest, ContextMenuShowsOurMenuAndNotThePopover) {
    startRegistered();
    moveMouse(600, 300);
    const auto call = callItem(
        "print(props.Get('org.kde.StatusNotifierItem', 'Menu'))\n"
        "sni.ContextMenu(-5, 99999)\n");
    ASSERT_EQ(call.exitStatus, 0) << call.output;
    // Our own menu, shown by us: the tray gets no menu of its own to draw.
    EXPECT_EQ(call.output, "/NO_DBUSMENU\n");
    ASSERT_TRUE(probe()->waitForOutput("menu ", 10s)) << probe()->output();
    const auto menu = lastRect(probe()->output(), "menu");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(kScreen.contains(*menu));
    EXPECT_EQ(menu->top(), 301) << "at the cursor";
    EXPECT_EQ(probe()->outputCount("opened "), 0u);
}

TEST_F(StatusNotifierTrayTest, TheExportedIconHasCrispPixmapsAtTheSizesHostsAskFor) {
    startRegistered();
    const auto call = callItem(
        "for (w, h, data) in props.Get('org.kde.StatusNotifierItem', 'IconPixmap'):\n"
        "    opaque = sum(1 for i in range(0, len(data), 4) if data[i] != 0)\n"
        "    print(int(w), int(h), len(data) == 4 * w * h, opaque)\n");
    ASSERT_EQ(call.exitStatus, 0) << call.output;
    for (const int side : {22, 44, 64}) {
        const std::string prefix = std::to_string(side) + " " + std::to_string(side) + " True ";
        const auto at = call.output.find(prefix);
        ASSERT_NE(at, std::string::npos) << side << " px missing from:\n" << call.output;
        const int opaque = std::stoi(call.output.substr(at + prefix.size()));
        EXPECT_GT(opaque, side * side / 10) << side << " px is (nearly) empty";
    }
}

}  // namespace
}  // namespace zuv::testing
