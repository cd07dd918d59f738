// The hotkey manager over recording monitors: which combinations a press
// makes, when the monitors are (re)installed, what is written and what is
// swallowed.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/managers/HotkeyManager.h"

namespace zuv {
namespace {

using platform::KeyPress;

struct RecordingMonitors final : platform::KeyMonitors {
    struct Handle final : platform::KeyMonitor {
        Handle(RecordingMonitors& owner, std::string name) : owner(owner), name(std::move(name)) {}
        ~Handle() override { owner.journal.push_back("remove " + name); }
        RecordingMonitors& owner;
        std::string name;
    };
    std::unique_ptr<platform::KeyMonitor> addLocal(LocalHandler handler) override {
        local = std::move(handler);
        journal.push_back("add local");
        return std::make_unique<Handle>(*this, "local");
    }
    std::unique_ptr<platform::KeyMonitor> addGlobal(GlobalHandler handler) override {
        if (!offersGlobal) return nullptr;
        global = std::move(handler);
        journal.push_back("add global");
        return std::make_unique<Handle>(*this, "global");
    }
    bool offersGlobal = true;
    std::vector<std::string> journal;
    LocalHandler local;
    GlobalHandler global;
};

// The desktop's shortcuts, binding into the monitors' journal.
struct RecordingShortcuts final : platform::GlobalShortcuts {
    explicit RecordingShortcuts(RecordingMonitors& journal) : monitors(journal) {}
    std::unique_ptr<platform::KeyMonitor> bind(const std::vector<std::string>& combinations,
                                               Handler handler) override {
        bound = combinations;
        activate = std::move(handler);
        monitors.journal.push_back("bind shortcuts");
        return std::make_unique<RecordingMonitors::Handle>(monitors, "shortcuts");
    }
    RecordingMonitors& monitors;
    std::vector<std::string> bound;
    Handler activate;
};

KeyPress press(std::string characters, bool cmd = false, bool shift = false, bool opt = false,
               bool ctrl = false) {
    return {cmd, shift, opt, ctrl, std::move(characters)};
}

class Hotkeys : public ::testing::Test {
  protected:
    Hotkeys() {
        manager.setHotkeyHandler([this](const std::string& c) { triggered.push_back(c); });
    }
    std::shared_ptr<RecordingMonitors> monitors = std::make_shared<RecordingMonitors>();
    std::ostringstream out;
    HotkeyManager manager{monitors, out};
    std::vector<std::string> triggered;
};

TEST(HotkeyCombination, ModifiersInTheirOrderThenTheKeyInLowerCase) {
    const struct {
        KeyPress press;
        std::string combination;
    } cases[] = {
        {press("A", true, true, true, true), "cmd+shift+opt+ctrl+a"},
        {press("K", true, true), "cmd+shift+k"},
        {press("1", false, false, true), "opt+1"},
        {press("k"), "k"},
        {press("", true), "cmd+"},
        {press("\xc3\x89", false, true), "shift+\xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(HotkeyManager::combinationOf(c.press), c.combination);
}

TEST_F(Hotkeys, MatchesAreReportedWrittenAndSwallowedOthersPassUnseen) {
    manager.updateHotkeys({"cmd+shift+k", "K"});
    EXPECT_EQ(out.str(), "\"Registered hotkeys:\" [\"cmd+shift+k\", \"K\"]\n");
    out.str("");

    EXPECT_TRUE(monitors->local(press("K", true, true)));
    monitors->global(press("k", true, true));
    // A registered upper-case K never matches; unmatched keys leave no trace.
    EXPECT_FALSE(monitors->local(press("K")));
    EXPECT_FALSE(monitors->local(press("x", true)));
    EXPECT_EQ(triggered, (std::vector<std::string>{"cmd+shift+k", "cmd+shift+k"}));
    EXPECT_EQ(out.str(),
              "\"Hotkey triggered:\" \"cmd+shift+k\"\n"
              "\"Hotkey triggered:\" \"cmd+shift+k\"\n");
}

TEST_F(Hotkeys, TheSameSetChangesNothingAndAnEmptyListRemovesBothMonitorsSilently) {
    manager.updateHotkeys({"cmd+k", "cmd+k"});
    manager.updateHotkeys({"cmd+k"});
    EXPECT_EQ(monitors->journal, (std::vector<std::string>{"add local", "add global"}));

    out.str("");
    manager.updateHotkeys({});
    EXPECT_EQ(monitors->journal, (std::vector<std::string>{"add local", "add global",
                                                           "remove global", "remove local"}));
    EXPECT_EQ(out.str(), "");
}

TEST_F(Hotkeys, ANewSetReinstallsTheMonitorsAndCleanupKeepsTheSet) {
    manager.updateHotkeys({"cmd+k"});
    manager.updateHotkeys({"opt+1"});
    EXPECT_EQ(monitors->journal,
              (std::vector<std::string>{"add local", "add global", "remove global", "remove local",
                                        "add local", "add global"}));
    manager.cleanup();
    // After cleanup the same set installs nothing.
    manager.updateHotkeys({"opt+1"});
    EXPECT_EQ(monitors->journal.size(), 8u);
}

TEST_F(Hotkeys, WithoutAHandlerAMatchIsStillWrittenAndSwallowed) {
    HotkeyManager silent(monitors, out);
    silent.updateHotkeys({"k"});
    EXPECT_TRUE(monitors->local(press("k")));
    EXPECT_NE(out.str().find("\"Hotkey triggered:\" \"k\""), std::string::npos);
}

TEST_F(Hotkeys, HandlersOfAGoneManagerLetKeysThrough) {
    platform::KeyMonitors::LocalHandler local;
    {
        HotkeyManager gone(monitors, out);
        gone.updateHotkeys({"k"});
        local = monitors->local;
    }
    EXPECT_FALSE(local(press("k")));
}

class DesktopShortcuts : public Hotkeys {
  protected:
    DesktopShortcuts() { monitors->offersGlobal = false; }
    std::shared_ptr<RecordingShortcuts> shortcuts = std::make_shared<RecordingShortcuts>(*monitors);
    HotkeyManager desktopManager{monitors, out, shortcuts};
};

TEST_F(DesktopShortcuts, StandInForTheGlobalMonitorOnlyWhereItCannotBeInstalled) {
    desktopManager.setHotkeyHandler([this](const std::string& c) { triggered.push_back(c); });
    desktopManager.updateHotkeys({"cmd+k", "opt+1"});
    EXPECT_EQ(shortcuts->bound, (std::vector<std::string>{"cmd+k", "opt+1"}));
    shortcuts->activate("opt+1");
    shortcuts->activate("ctrl+q");
    EXPECT_EQ(triggered, std::vector<std::string>{"opt+1"});

    desktopManager.updateHotkeys({});
    EXPECT_EQ(monitors->journal, (std::vector<std::string>{"add local", "bind shortcuts",
                                                           "remove shortcuts", "remove local"}));

    // With a global monitor the desktop is not asked.
    monitors->offersGlobal = true;
    monitors->journal.clear();
    desktopManager.updateHotkeys({"cmd+k"});
    EXPECT_EQ(monitors->journal, (std::vector<std::string>{"add local", "add global"}));
}

TEST_F(DesktopShortcuts, APressSeenInOurWindowAndByTheDesktopIsReportedOnce) {
    desktopManager.setHotkeyHandler([this](const std::string& c) { triggered.push_back(c); });
    desktopManager.updateHotkeys({"cmd+k", "opt+1"});

    EXPECT_TRUE(monitors->local(press("k", true)));
    shortcuts->activate("cmd+k");
    EXPECT_EQ(triggered, std::vector<std::string>{"cmd+k"});

    // The other order; the window still swallows its key.
    shortcuts->activate("opt+1");
    EXPECT_TRUE(monitors->local(press("1", false, false, true)));
    EXPECT_EQ(triggered, (std::vector<std::string>{"cmd+k", "opt+1"}));

    // Presses the desktop alone reports are each reported.
    shortcuts->activate("opt+1");
    EXPECT_EQ(triggered, (std::vector<std::string>{"cmd+k", "opt+1", "opt+1"}));
    EXPECT_EQ(out.str().find("ctrl"), std::string::npos);
}

}  // namespace
}  // namespace zuv
