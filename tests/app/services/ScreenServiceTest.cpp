// The screen service on Qt's offscreen screen (no X server, so no RandR)
// and a fake backlight tree: parameter checks, the answers' exact keys and
// the screenshot pixel cap.

#include "app/services/ScreenService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "ServiceRoots.h"
#include "support/EventLoopWait.h"
#include "support/PortalStandIn.h"
#include "support/PrivateBus.h"
#include "support/PythonRunner.h"
#include "support/ServiceAnswers.h"
#include "support/WidgetsApp.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QScreen>

namespace zuv {
namespace {

using testing::AnswerRecorder;
using testing::FakeMachine;
using testing::serviceRequest;
using Keys = std::set<std::string>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class ScreenServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::ensureWidgetsApplication()) GTEST_SKIP() << "needs QApplication";
    }

    testing::WireAnswer ask(const ScreenService& service, const std::string& action,
                            std::optional<PlainMap> params = std::nullopt) {
        service.handle(serviceRequest("screen", action, "scr-1", std::move(params)),
                       recorder_.sender());
        return recorder_.single();
    }

    void addBacklight(const std::string& name, const std::string& type, int level, int max) {
        machine_.sysfs.write("class/backlight/" + name + "/type", type + "\n");
        machine_.sysfs.write("class/backlight/" + name + "/max_brightness",
                             std::to_string(max) + "\n");
        machine_.sysfs.write("class/backlight/" + name + "/actual_brightness",
                             std::to_string(level) + "\n");
    }

    // GSettings kept in a key file of the test's own, no desktop portal.
    platform::Appearance appearance(
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment()) const {
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           QString::fromStdString(settingsHome_.path().string()));
        return platform::Appearance(testing::noBus(), environment);
    }

    FakeMachine machine_;
    testing::ScratchDir settingsHome_;
    AnswerRecorder recorder_;
};

void expectError(const testing::WireAnswer& answer, const std::string& message) {
    EXPECT_EQ(answer.dataKeys(), (Keys{"success", "errorMessage"}));
    EXPECT_EQ(answer.data("success"), false);
    EXPECT_EQ(answer.data("errorMessage"), message);
}

TEST_F(ScreenServiceTest, BadParametersAreRefusedWithErrors) {
    addBacklight("intel_backlight", "raw", 50, 100);
    const ScreenService service(machine_.roots(), "", appearance());
    struct Case {
        std::string action;
        std::optional<PlainMap> params;
        std::string message;
    };
    const Case cases[] = {
        {"Info", std::nullopt, "Unknown action: Info"},
        {"setBrightness", std::nullopt, "Missing brightness parameter"},
        {"setBrightness", PlainMap{{"brightness", std::int64_t(1)}},
         "Missing brightness parameter"},
        {"setBrightness", PlainMap{{"brightness", kNaN}}, "Invalid brightness parameter"},
        {"setBrightness", PlainMap{{"brightness", -kInfinity}}, "Invalid brightness parameter"},
        {"setResolution", PlainMap{{"width", 800.0}, {"height", 600.0}},
         "Missing width/height parameters"},
        {"setResolution", PlainMap{{"width", std::int64_t(800)}},
         "Missing width/height parameters"},
        // Without RandR there are no modes to choose from, whatever the size.
        {"setResolution", PlainMap{{"width", std::int64_t(800)}, {"height", std::int64_t(600)}},
         "Could not get display modes"},
        {"setResolution", PlainMap{{"width", std::int64_t(800)}, {"height", std::int64_t(0)}},
         "Could not get display modes"},
        {"screenshot", PlainMap{{"x", 0.0}, {"y", 0.0}, {"width", kNaN}, {"height", 10.0}},
         "Failed to capture screen"},
        {"screenshot", PlainMap{{"x", kInfinity}, {"y", 0.0}, {"width", 10.0}, {"height", 10.0}},
         "Failed to capture screen"},
        {"screenshot", PlainMap{{"x", 0.0}, {"y", 0.0}, {"width", -10.0}, {"height", 10.0}},
         "Failed to capture screen"},
        {"screenshot", PlainMap{{"x", 0.0}, {"y", 0.0}, {"width", 10.0}, {"height", 0.0}},
         "Failed to capture screen"},
        // Wholly off the screen: nothing to capture.
        {"screenshot", PlainMap{{"x", 5000.0}, {"y", 0.0}, {"width", 10.0}, {"height", 10.0}},
         "Failed to capture screen"},
        {"screenshot", PlainMap{{"displayID", std::int64_t(99)}}, "Failed to capture screen"},
        {"setDarkMode", std::nullopt, "Missing 'enabled' parameter"},
        {"setDarkMode", PlainMap{{"enabled", std::int64_t(1)}}, "Missing 'enabled' parameter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action + " " + c.message);
        expectError(ask(service, c.action, c.params), c.message);
    }
}

TEST_F(ScreenServiceTest, InfoWithoutRandrDescribesThePrimaryScreen) {
    addBacklight("acpi_video0", "firmware", 3, 4);
    addBacklight("intel_backlight", "raw", 100, 1000);
    const ScreenService service(machine_.roots(), "", appearance());
    const auto answer = ask(service, "info");
    EXPECT_EQ(answer.keys(), testing::kEnvelopeKeys);
    EXPECT_EQ(answer.map["service"], "screen");
    EXPECT_EQ(answer.map["requestId"], "scr-1");
    // No current mode is known: no native size.
    EXPECT_EQ(answer.dataKeys(), (Keys{"width", "height", "visibleWidth", "visibleHeight", "scale",
                                       "name", "colorDepth", "isBuiltin", "refreshRate",
                                       "brightness", "displayID", "availableResolutionsJson"}));
    for (const char* key : {"width", "height", "visibleWidth", "visibleHeight", "scale",
                            "refreshRate", "brightness"}) {
        EXPECT_TRUE(answer.isFloat64(key)) << key;
    }
    EXPECT_TRUE(answer.data("name").is_string());
    EXPECT_TRUE(answer.data("colorDepth").is_number_integer());
    EXPECT_EQ(answer.data("isBuiltin"), false);
    EXPECT_EQ(answer.data("displayID"), 1);
    EXPECT_EQ(answer.data("availableResolutionsJson"), "[]");
    // The firmware device wins over the raw one.
    EXPECT_DOUBLE_EQ(answer.data("brightness").get<double>(), 0.75);
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(answer.data("width"), double(size.width()));
    EXPECT_EQ(answer.data("height"), double(size.height()));
}

TEST_F(ScreenServiceTest, ListNumbersScreensByPosition) {
    const ScreenService service(machine_.roots(), "", appearance());
    const auto answer = ask(service, "list");
    EXPECT_EQ(answer.dataKeys(), (Keys{"count", "displaysJson"}));
    const auto screens = QGuiApplication::screens();
    EXPECT_EQ(answer.data("count"), screens.size());
    const auto entries = nlohmann::json::parse(answer.data("displaysJson").get<std::string>());
    ASSERT_EQ(entries.size(), std::size_t(screens.size()));
    const auto& first = entries.at(0);
    Keys keys;
    for (const auto& item : first.items()) keys.insert(item.key());
    EXPECT_EQ(keys,
              (Keys{"index", "displayID", "name", "width", "height", "visibleWidth",
                    "visibleHeight", "scale", "isMain", "isBuiltin", "refreshRate", "colorSpace"}));
    EXPECT_EQ(first["index"], 0);
    EXPECT_EQ(first["displayID"], 1);
    EXPECT_EQ(first["isMain"], true);
    EXPECT_EQ(first["colorSpace"], "Unknown");
}

TEST_F(ScreenServiceTest, BrightnessIsClampedAndNeedsADevice) {
    const ScreenService withoutDevice(machine_.roots(), "", appearance());
    const auto none = ask(withoutDevice, "setBrightness", PlainMap{{"brightness", 0.5}});
    EXPECT_EQ(none.dataKeys(), (Keys{"success"}));
    EXPECT_EQ(none.data("success"), false);

    addBacklight("intel_backlight", "raw", 100, 1000);
    const ScreenService service(machine_.roots(), "", appearance());
    // No bus to logind here: the answer carries the level that was asked for.
    struct Case {
        double requested;
        double answered;
    };
    for (const auto& c : {Case{0.7, double(0.7f)}, Case{1.5, 1.0}, Case{-0.2, 0.0}}) {
        const auto answer = ask(service, "setBrightness", PlainMap{{"brightness", c.requested}});
        EXPECT_EQ(answer.dataKeys(), (Keys{"success", "brightness"}));
        EXPECT_EQ(answer.data("success"), false);
        EXPECT_EQ(answer.data("brightness").get<double>(), c.answered);
    }
}

// logind's session object as far as brightness goes: SetBrightness writes
// the level into the device's sysfs file, as logind does for its caller.
constexpr const char* kAddBrightnessSession = R"py(
import sys, dbus
bus = dbus.bus.BusConnection(sys.argv[1])
code = ("open(%r + '/class/' + args[0] + '/' + args[1] + '/brightness', 'w')"
        ".write('%%d\\n' %% args[2])") % sys.argv[2]
bus.get_object('org.freedesktop.login1', '/org/freedesktop/login1').AddObject(
    '/org/freedesktop/login1/session/auto', 'org.freedesktop.login1.Session', {},
    [('SetBrightness', 'ssu', '', code)], dbus_interface='org.freedesktop.DBus.Mock')
)py";

TEST_F(ScreenServiceTest, BrightnessIsSetThroughTheLogindSession) {
    if (!testing::hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
    testing::PrivateBus systemBus;
    ASSERT_TRUE(systemBus.isRunning());
    systemBus.startMock("logind");
    ASSERT_TRUE(systemBus.waitForName(QStringLiteral("org.freedesktop.login1")));
    ASSERT_EQ(testing::runPythonScript(kAddBrightnessSession,
                                       {systemBus.address(), machine_.sysfs.path().string()})
                  .exitStatus,
              0);
    machine_.sysfs.write("class/backlight/intel_backlight/type", "raw\n");
    machine_.sysfs.write("class/backlight/intel_backlight/max_brightness", "1000\n");
    machine_.sysfs.write("class/backlight/intel_backlight/brightness", "100\n");
    const ScreenService service(machine_.roots(systemBus.connection()), "", appearance());

    const auto set = ask(service, "setBrightness", PlainMap{{"brightness", 0.7}});
    EXPECT_EQ(set.dataKeys(), (Keys{"success", "brightness"}));
    EXPECT_EQ(set.data("success"), true);
    EXPECT_EQ(set.data("brightness").get<double>(), double(0.7f));
    EXPECT_DOUBLE_EQ(ask(service, "info").data("brightness").get<double>(), 0.7);

    EXPECT_EQ(ask(service, "setBrightness", PlainMap{{"brightness", 2.0}}).data("success"), true);
    EXPECT_DOUBLE_EQ(ask(service, "info").data("brightness").get<double>(), 1.0);
}

TEST_F(ScreenServiceTest, ScreenshotAboveThePixelCapIsRefusedBeforeCapturing) {
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    const std::int64_t cap = std::int64_t(size.width()) * size.height() - 1;
    const ScreenService service(machine_.roots(), "", appearance(), cap);
    expectError(ask(service, "screenshot"),
                "Screenshot too large: more than " + std::to_string(cap) + " pixels");

    const auto part = ask(service, "screenshot",
                          PlainMap{{"x", 10.0}, {"y", 20.0}, {"width", 64.0}, {"height", 48.0}});
    ASSERT_EQ(part.dataKeys(),
              (Keys{"success", "imageData", "imageWidth", "imageHeight", "imageFormat"}));
    EXPECT_EQ(part.data("imageFormat"), "png");
    EXPECT_EQ(part.data("imageWidth"), 64);
    EXPECT_EQ(part.data("imageHeight"), 48);
}

TEST_F(ScreenServiceTest, APortalScreenshotIsAnsweredOnceWhenThePortalHasAnswered) {
    testing::PrivateBus bus;
    if (!bus.isRunning()) GTEST_SKIP() << "no dbus-daemon";
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const auto file = settingsHome_.path() / "Screenshot.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));

    for (const std::string mode : {"answer", "refuse"}) {
        SCOPED_TRACE(mode);
        testing::PortalStandIn portal(bus.folder(), bus.address(), mode, file);
        ASSERT_TRUE(portal.waitUntilReady());
        std::ostringstream lines;
        const ScreenService service(
            machine_.roots(), "", appearance(), ScreenService::kMaxScreenshotPixels,
            std::make_shared<const platform::ScreenshotPortal>(bus.connection(), lines));
        // The area is checked before the portal is asked.
        EXPECT_EQ(ask(service, "screenshot",
                      PlainMap{{"x", 0.0}, {"y", 0.0}, {"width", -1.0}, {"height", 1.0}})
                      .data("errorMessage"),
                  "Failed to capture screen");

        service.handle(serviceRequest("screen", "screenshot", "scr-2"), recorder_.sender());
        EXPECT_TRUE(recorder_.answers.empty());
        ASSERT_TRUE(testing::waitUntil([&] { return !recorder_.answers.empty(); }));
        testing::runLoopFor(std::chrono::milliseconds(300));
        const auto answer = recorder_.single();
        if (mode == "answer") {
            EXPECT_EQ(answer.data("success"), true);
            EXPECT_EQ(answer.data("imageWidth"), size.width());
            EXPECT_EQ(lines.str(), "");
        } else {
            expectError(answer, "Failed to capture screen");
            EXPECT_EQ(lines.str(),
                      "Screenshot through the desktop portal failed: the portal refused the "
                      "request\n");
        }
    }
}

TEST_F(ScreenServiceTest, DarkModeIsTheGSettingsColorScheme) {
    const ScreenService service(machine_.roots(), "", appearance());
    struct Case {
        std::optional<bool> enabled;  // nothing: read the initial state
        bool isDark;
        std::string name;
    };
    for (const auto& c : {Case{std::nullopt, false, "default"}, Case{true, true, "prefer-dark"},
                          Case{false, false, "default"}}) {
        if (c.enabled) {
            const auto set = ask(service, "setDarkMode", PlainMap{{"enabled", *c.enabled}});
            EXPECT_EQ(set.dataKeys(), (Keys{"success"}));
            EXPECT_EQ(set.data("success"), true);
        }
        const auto get = ask(service, "getDarkMode");
        EXPECT_EQ(get.dataKeys(), (Keys{"isDarkMode", "appearanceName"}));
        EXPECT_EQ(get.data("isDarkMode"), c.isDark);
        EXPECT_EQ(get.data("appearanceName"), c.name);
    }
}

TEST_F(ScreenServiceTest, DarkModeSwitchPassesOnWhatGSettingsReports) {
    QProcessEnvironment withoutSchemas = QProcessEnvironment::systemEnvironment();
    withoutSchemas.insert(QStringLiteral("XDG_DATA_DIRS"),
                          QString::fromStdString((settingsHome_.path() / "none").string()));
    const ScreenService service(machine_.roots(), "", appearance(withoutSchemas));
    const auto set = ask(service, "setDarkMode", PlainMap{{"enabled", true}});
    EXPECT_EQ(set.dataKeys(), (Keys{"success", "errorMessage"}));
    EXPECT_EQ(set.data("success"), false);
    EXPECT_EQ(set.data("errorMessage"), "No schemas installed");
    // Nothing to read either: the desktop's default.
    EXPECT_EQ(ask(service, "getDarkMode").data("appearanceName"), "default");
}

TEST_F(ScreenServiceTest, ColorProfileWithoutAnXServerIsEmpty) {
    const ScreenService service(machine_.roots(), "", appearance());
    EXPECT_EQ(ask(service, "getColorProfile").dataKeys(), Keys{});
}

}  // namespace
}  // namespace zuv
