// The user's position from the desktop's location service, against a
// stand-in on a private bus: asked only when wanted, the client set up before
// it starts, one position per ask, and one line saying why when no service
// can answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/system/GeoClueLocator.h"
#include "support/EventLoopWait.h"
#include "support/GeoClueStandIn.h"
#include "support/PrivateBus.h"

namespace zuv::platform {
namespace {

using testing::GeoClueStandIn;
using testing::PrivateBus;
using testing::waitUntil;
using State = GeoClueLocator::State;

// Standard output while it lives, for the locator's diagnostic line.
class CapturedLines {
  public:
    CapturedLines() : before_(std::cout.rdbuf(lines_.rdbuf())) {}
    ~CapturedLines() { std::cout.rdbuf(before_); }
    [[nodiscard]] std::string text() const { return lines_.str(); }

  private:
    std::ostringstream lines_;
    std::streambuf* before_;
};

class GeoClueLocatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::pythonHasModule("dbus")) GTEST_SKIP() << "python3-dbus is not installed";
        ASSERT_TRUE(bus_.isRunning());
    }

    std::unique_ptr<GeoClueStandIn> startService(const std::string& mode) {
        auto service =
            std::make_unique<GeoClueStandIn>(bus_.folder(), bus_.address(), mode, 48.8566, 2.3522);
        EXPECT_TRUE(service->waitUntilReady()) << (*service)->errors();
        return service;
    }

    PrivateBus bus_;
    GeoClueLocator locator_{
        bus_.connection(), QStringLiteral("zuv-test"), {.replyMs = 10000, .fixMs = 2000}};
};

TEST_F(GeoClueLocatorTest, APositionIsAskedForOnlyWhenWantedAndComesOncePerAsk) {
    const auto service = startService("answer");
    int changes = 0;
    const auto watching = locator_.onChange([&] { ++changes; });
    locator_.probe();
    ASSERT_TRUE(waitUntil([&] { return locator_.state() == State::Available; }));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ((*service)->output(), "ready\n") << "the probe asks the bus, not the service";

    std::optional<GeoFix> fix;
    const auto asking = locator_.locate([&](GeoFix got) { fix = got; });
    ASSERT_TRUE(waitUntil([&] { return fix.has_value(); }));
    EXPECT_NEAR(fix->latitude, 48.8566, 1e-6);
    EXPECT_NEAR(fix->longitude, 2.3522, 1e-6);
    ASSERT_TRUE((*service)->waitForOutput("stop\n"));
    EXPECT_EQ((*service)->output(),
              "ready\nclient\nset DesktopId zuv-test\nset RequestedAccuracyLevel 8\nstart\nstop\n");

    // Another ask starts the client again; a dropped token hears nothing.
    int dropped = 0;
    (void)locator_.locate([&](GeoFix) { ++dropped; });
    fix.reset();
    const auto again = locator_.locate([&](GeoFix got) { fix = got; });
    ASSERT_TRUE(waitUntil([&] { return fix.has_value(); }));
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(locator_.state(), State::Available);
}

TEST_F(GeoClueLocatorTest, NoServiceOnTheBusMakesItUnavailableWithOneLine) {
    const CapturedLines lines;
    locator_.probe();
    ASSERT_TRUE(waitUntil([&] { return locator_.state() == State::Unavailable; }));
    locator_.probe();
    ASSERT_TRUE(waitUntil([&] { return locator_.state() == State::Unavailable; }));
    bool called = false;
    const auto asking = locator_.locate([&](GeoFix) { called = true; });
    testing::runLoopFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(called);
    EXPECT_EQ(lines.text(),
              "User location is unavailable: no location service (org.freedesktop.GeoClue2) on "
              "the system bus\n");

    // A service that appears later is found by the next probe.
    const auto service = startService("answer");
    locator_.probe();
    EXPECT_TRUE(waitUntil([&] { return locator_.state() == State::Available; }));
}

TEST_F(GeoClueLocatorTest, AServiceThatRefusesOrStaysSilentMakesItUnavailable) {
    for (const auto& [mode, why] :
         {std::pair{"refuse", "would not start"}, std::pair{"silent", "no position came"}}) {
        SCOPED_TRACE(mode);
        const auto service = startService(mode);
        GeoClueLocator locator(bus_.connection(), QStringLiteral("zuv-test"),
                               {.replyMs = 10000, .fixMs = 300});
        const CapturedLines lines;
        bool called = false;
        const auto asking = locator.locate([&](GeoFix) { called = true; });
        ASSERT_TRUE(waitUntil([&] { return locator.state() == State::Unavailable; }));
        EXPECT_FALSE(called);
        const std::string text = lines.text();
        EXPECT_NE(text.find(why), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

}  // namespace
}  // namespace zuv::platform
