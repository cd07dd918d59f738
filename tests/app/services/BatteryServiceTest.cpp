#include "app/services/BatteryService.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>

#include "ServiceRoots.h"
#include "support/FakeSysfs.h"
#include "support/LogindInhibitors.h"
#include "support/PrivateBus.h"
#include "support/ServiceAnswers.h"

namespace zuv {
namespace {

using testing::AnswerRecorder;
using testing::FakeMachine;
using testing::kEnvelopeKeys;
using testing::serviceRequest;
using Keys = std::set<std::string>;

class BatteryServiceTest : public ::testing::Test {
  protected:
    testing::WireAnswer ask(BatteryService& service, const std::string& action,
                            std::optional<PlainMap> params = std::nullopt) {
        service.handle(serviceRequest("battery", action, "req-7", std::move(params)),
                       recorder_.sender());
        return recorder_.single();
    }

    FakeMachine machine_;
    AnswerRecorder recorder_;
};

TEST_F(BatteryServiceTest, MachineWithoutBatteryAnswersTheFiveKeys) {
    testing::addPowerSupply(machine_.sysfs, "AC", testing::mainsAdapter(true));
    BatteryService service(machine_.roots());

    const auto answer = ask(service, "status");
    EXPECT_EQ(answer.keys(), kEnvelopeKeys);
    EXPECT_EQ(answer.map["type"], "serviceResponse");
    EXPECT_EQ(answer.map["service"], "battery");
    EXPECT_EQ(answer.map["requestId"], "req-7");
    EXPECT_EQ(answer.dataKeys(),
              (Keys{"isCharging", "state", "hasBattery", "isLowPowerMode", "powerSource"}));
    EXPECT_EQ(answer.data("isCharging"), false);
    EXPECT_EQ(answer.data("state"), "acPower");
    EXPECT_EQ(answer.data("hasBattery"), false);
    EXPECT_EQ(answer.data("isLowPowerMode"), false);
    EXPECT_EQ(answer.data("powerSource"), "AC Power");
}

TEST_F(BatteryServiceTest, DischargingBatteryAnswersLevelWattageAndTimes) {
    testing::addPowerSupply(machine_.sysfs, "AC", testing::mainsAdapter(false));
    testing::addPowerSupply(machine_.sysfs, "BAT0", testing::dischargingBattery());
    BatteryService service(machine_.roots());

    const auto answer = ask(service, "status");
    EXPECT_EQ(answer.dataKeys(),
              (Keys{"level", "isCharging", "state", "hasBattery", "isLowPowerMode", "timeRemaining",
                    "currentCapacity", "maxCapacity", "isPluggedIn", "timeToEmpty",
                    "timeToEmptyFormatted", "powerSource", "batteryType", "serialNumber",
                    "isCharged", "thermalState", "amperage", "voltage", "wattage"}));
    EXPECT_EQ(answer.data("level"), 60.0);
    EXPECT_EQ(answer.data("currentCapacity"), 30000);
    EXPECT_EQ(answer.data("maxCapacity"), 50000);
    EXPECT_EQ(answer.data("state"), "discharging");
    EXPECT_EQ(answer.data("isCharging"), false);
    EXPECT_EQ(answer.data("isPluggedIn"), false);
    EXPECT_EQ(answer.data("hasBattery"), true);
    EXPECT_EQ(answer.data("timeRemaining"), 100);
    EXPECT_EQ(answer.data("timeToEmpty"), 100);
    EXPECT_EQ(answer.data("timeToEmptyFormatted"), "1h 40m");
    EXPECT_EQ(answer.data("powerSource"), "BAT0");
    EXPECT_EQ(answer.data("batteryType"), "Battery");
    EXPECT_EQ(answer.data("serialNumber"), "SN-0042");
    EXPECT_EQ(answer.data("amperage"), -1500);
    EXPECT_EQ(answer.data("voltage"), 12.0);
    EXPECT_EQ(answer.data("wattage"), 18.0);
    EXPECT_EQ(answer.data("thermalState"), "nominal");
    for (const char* key : {"level", "voltage", "wattage"}) {
        EXPECT_TRUE(answer.isFloat64(key)) << key << " must travel as a 64-bit float";
    }
}

TEST_F(BatteryServiceTest, ChargingBatteryAnswersTimeToFullInsteadOfTimeToEmpty) {
    testing::addPowerSupply(machine_.sysfs, "AC", testing::mainsAdapter(true));
    testing::addPowerSupply(machine_.sysfs, "BAT0",
                            {{"type", "Battery"},
                             {"status", "Charging"},
                             {"energy_now", "45000000"},
                             {"energy_full", "50000000"},
                             {"power_now", "20000000"}});
    testing::addThermalZone(machine_.sysfs, 0, 99000, {{"hot", 95000}});
    BatteryService service(machine_.roots());

    const auto answer = ask(service, "status");
    EXPECT_EQ(
        answer.dataKeys(),
        (Keys{"level", "isCharging", "state", "hasBattery", "isLowPowerMode", "currentCapacity",
              "maxCapacity", "isPluggedIn", "timeToFullCharge", "timeToFullChargeFormatted",
              "powerSource", "batteryType", "isCharged", "thermalState"}));
    EXPECT_EQ(answer.data("state"), "charging");
    EXPECT_EQ(answer.data("isPluggedIn"), true);
    EXPECT_EQ(answer.data("timeToFullCharge"), 15);
    EXPECT_EQ(answer.data("timeToFullChargeFormatted"), "15m");
    EXPECT_EQ(answer.data("level"), 90.0);
    EXPECT_EQ(answer.data("thermalState"), "serious");
}

TEST(BatteryStateTest, FullWinsThenChargingThenThePlug) {
    struct Case {
        std::optional<bool> isCharged;
        bool isCharging;
        std::string powerSourceState;
        std::string expected;
    };
    for (const auto& c :
         {Case{true, true, "AC Power", "full"}, Case{false, true, "AC Power", "charging"},
          Case{std::nullopt, false, "AC Power", "pluggedNotCharging"},
          Case{false, false, "Battery Power", "discharging"},
          Case{std::nullopt, true, "Battery Power", "charging"}}) {
        platform::PowerSourceDescription description;
        description.isCharged = c.isCharged;
        description.powerSourceState = c.powerSourceState;
        EXPECT_EQ(BatteryService::determineBatteryState(description, c.isCharging), c.expected);
    }
}

TEST(BatteryFormatTest, MinutesAndSecondsTexts) {
    for (const auto& [minutes, text] :
         std::vector<std::pair<std::int64_t, std::string>>{{0, "0m"},
                                                           {45, "45m"},
                                                           {59, "59m"},
                                                           {60, "1h 0m"},
                                                           {135, "2h 15m"},
                                                           {605, "10h 5m"}}) {
        EXPECT_EQ(BatteryService::formatMinutes(minutes), text);
    }
    for (const auto& [seconds, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {0, "0h 0m"}, {59, "0h 0m"}, {3725, "1h 2m"}, {93840, "26h 4m"}}) {
        EXPECT_EQ(BatteryService::formatSeconds(seconds), text);
    }
}

TEST_F(BatteryServiceTest, HealthAnswersTheBatteryEntry) {
    testing::addPowerSupply(machine_.sysfs, "BAT0", testing::dischargingBattery());
    BatteryService service(machine_.roots());

    const auto answer = ask(service, "health");
    EXPECT_EQ(answer.dataKeys(),
              (Keys{"cycleCount", "designCapacity", "maxCapacity", "healthPercent",
                    "temperatureCelsius", "temperatureFahrenheit", "manufactureDate",
                    "manufacturer", "deviceName", "condition"}));
    EXPECT_EQ(answer.data("cycleCount"), 42);
    EXPECT_EQ(answer.data("designCapacity"), 62500);
    EXPECT_EQ(answer.data("maxCapacity"), 50000);
    EXPECT_EQ(answer.data("healthPercent"), 80.0);
    EXPECT_EQ(answer.data("condition"), "Normal");
    EXPECT_EQ(answer.data("temperatureCelsius"), 30.5);
    EXPECT_DOUBLE_EQ(answer.data("temperatureFahrenheit").get<double>(), 86.9);
    EXPECT_EQ(answer.data("manufactureDate"), "2021-03-15");
    EXPECT_EQ(answer.data("manufacturer"), "ACME");
    EXPECT_EQ(answer.data("deviceName"), "Fake Battery");
}

TEST_F(BatteryServiceTest, HealthConditionFollowsTheHealthPercentWhenTheBatterySaysNone) {
    struct Case {
        std::string full;
        std::string design;
        std::optional<double> percent;
        std::optional<std::string> condition;
    };
    for (const auto& c :
         {Case{"3999000", "5000000", 79.98, "Fair"}, Case{"2000000", "5000000", 40.0, "Poor"},
          Case{"1999000", "5000000", 39.98, "Service Recommended"},
          Case{"4000000", "0", std::nullopt, std::nullopt}}) {
        FakeMachine machine;
        testing::addPowerSupply(
            machine.sysfs, "BAT0",
            {{"type", "Battery"}, {"energy_full", c.full}, {"energy_full_design", c.design}});
        BatteryService service(machine.roots());
        const auto answer = ask(service, "health");
        ASSERT_EQ(answer.dataKeys().count("healthPercent"), c.percent ? 1u : 0u) << c.full;
        if (c.percent) {
            EXPECT_DOUBLE_EQ(answer.data("healthPercent").get<double>(), *c.percent);
        }
        ASSERT_EQ(answer.dataKeys().count("condition"), c.condition ? 1u : 0u) << c.full;
        if (c.condition) {
            EXPECT_EQ(answer.data("condition"), *c.condition);
        }
    }
}

TEST_F(BatteryServiceTest, HealthWithoutBatteryIsTheErrorAnswer) {
    BatteryService service(machine_.roots());
    const auto answer = ask(service, "health");
    EXPECT_EQ(answer.dataKeys(), (Keys{"success", "errorMessage"}));
    EXPECT_EQ(answer.data("success"), false);
    EXPECT_EQ(answer.data("errorMessage"), "Could not access battery service");
}

TEST_F(BatteryServiceTest, HistoryAnswersTheUptime) {
    machine_.proc.write("uptime", "3725.9 100.0\n");
    BatteryService service(machine_.roots());
    const auto answer = ask(service, "history");
    EXPECT_EQ(answer.dataKeys(), (Keys{"note", "systemUptime", "systemUptimeFormatted"}));
    EXPECT_EQ(answer.data("note"), "Full history requires pmset -g log parsing or private APIs");
    EXPECT_EQ(answer.data("systemUptime"), 3725.9);
    EXPECT_TRUE(answer.isFloat64("systemUptime"));
    EXPECT_EQ(answer.data("systemUptimeFormatted"), "1h 2m");
}

TEST_F(BatteryServiceTest, HistoryWithoutProcUptimeStillAnswersTheUptime) {
    BatteryService service(machine_.roots());  // an empty proc tree
    const auto answer = ask(service, "history");
    EXPECT_EQ(answer.dataKeys(), (Keys{"note", "systemUptime", "systemUptimeFormatted"}));
    EXPECT_TRUE(answer.isFloat64("systemUptime"));
    EXPECT_GT(answer.data("systemUptime").get<double>(), 0.0);
}

TEST_F(BatteryServiceTest, ChargeTypeAndThresholdGiveFinishingAndOptimizedCharging) {
    struct Case {
        testing::SysfsAttributes extra;
        std::optional<bool> finishing;  // status
        std::optional<bool> optimized;  // health
    };
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt},
        {{{"charge_type", "Trickle"}}, true, false},
        {{{"charge_type", "Fast"}}, false, false},
        {{{"charge_type", "Adaptive"}}, false, true},
        {{{"charge_type", "Long Life"}}, false, true},
        {{{"charge_control_end_threshold", "80"}}, std::nullopt, true},
        {{{"charge_control_end_threshold", "100"}, {"charge_type", "Standard"}}, false, false},
    };
    for (const auto& c : cases) {
        FakeMachine machine;
        auto attributes = testing::dischargingBattery();
        attributes.insert(attributes.end(), c.extra.begin(), c.extra.end());
        testing::addPowerSupply(machine.sysfs, "BAT0", attributes);
        BatteryService service(machine.roots());
        const auto status = ask(service, "status");
        const auto health = ask(service, "health");
        const std::string label = c.extra.empty() ? "none" : c.extra.front().second;
        ASSERT_EQ(status.dataKeys().count("isFinishingCharge"), c.finishing ? 1u : 0u) << label;
        if (c.finishing) {
            EXPECT_EQ(status.data("isFinishingCharge"), *c.finishing) << label;
        }
        ASSERT_EQ(health.dataKeys().count("optimizedChargingEngaged"), c.optimized ? 1u : 0u)
            << label;
        if (c.optimized) {
            EXPECT_EQ(health.data("optimizedChargingEngaged"), *c.optimized) << label;
        }
    }
}

TEST_F(BatteryServiceTest, ThermalStateAnswersNameAdviceAndNumber) {
    testing::addThermalZone(machine_.sysfs, 0, 110000, {{"passive", 80000}, {"critical", 105000}});
    BatteryService service(machine_.roots());
    const auto answer = ask(service, "thermalState");
    EXPECT_EQ(answer.dataKeys(), (Keys{"thermalState", "recommendation", "thermalStateRaw"}));
    EXPECT_EQ(answer.data("thermalState"), "critical");
    EXPECT_EQ(answer.data("recommendation"),
              "System is throttling - stop intensive tasks immediately");
    EXPECT_EQ(answer.data("thermalStateRaw"), 3);
}

TEST_F(BatteryServiceTest, UnknownActionsGetTheErrorAnswer) {
    BatteryService service(machine_.roots());
    for (const std::string action : {"Status", "", "drain"}) {
        const auto answer = ask(service, action);
        EXPECT_EQ(answer.dataKeys(), (Keys{"success", "errorMessage"}));
        EXPECT_EQ(answer.data("success"), false);
        EXPECT_EQ(answer.data("errorMessage"), "Unknown action: " + action);
    }
}

TEST_F(BatteryServiceTest, PreventSleepWithoutLogindFails) {
    BatteryService service(machine_.roots());
    const auto answer = ask(service, "preventSleep");
    EXPECT_EQ(answer.dataKeys(), (Keys{"success", "errorMessage"}));
    EXPECT_EQ(answer.data("errorMessage"), "Failed to create sleep assertion");
    EXPECT_EQ(service.sleepAssertionID(), 0u);

    const auto allow = ask(service, "allowSleep");
    EXPECT_EQ(allow.data("errorMessage"), "No active sleep assertion");
}

// logind, power-profiles-daemon and UPower as python3-dbusmock templates.
class BatteryServiceDaemonsTest : public BatteryServiceTest {
  protected:
    void SetUp() override {
        if (!testing::hasDBusMock()) GTEST_SKIP() << "python3-dbusmock is not installed";
        ASSERT_TRUE(bus_.isRunning());
        bus_.startMock("logind");
        ASSERT_TRUE(bus_.waitForName(QStringLiteral("org.freedesktop.login1")));
    }

    std::vector<testing::LogindInhibitor> inhibitors() const {
        return testing::listInhibitors(bus_.connection());
    }

    testing::PrivateBus bus_;
};

TEST_F(BatteryServiceDaemonsTest, PreventAndAllowSleepHoldAndDropLogindLocks) {
    BatteryService service(machine_.roots(bus_.connection()));

    const auto first =
        ask(service, "preventSleep", PlainMap{{"reason", "Exporting"}, {"type", "system"}});
    EXPECT_EQ(first.dataKeys(), (Keys{"success", "assertionID"}));
    EXPECT_EQ(first.data("success"), true);
    const auto firstId = first.data("assertionID").get<std::int64_t>();
    EXPECT_EQ(inhibitors(), (std::vector<testing::LogindInhibitor>{
                                {"sleep:idle", "zuv-runtime", "Exporting", "block"}}));

    // An integer "type" counts as absent: the default idle lock and reason.
    const auto second = ask(service, "preventSleep", PlainMap{{"type", std::int64_t(5)}});
    const auto secondId = second.data("assertionID").get<std::int64_t>();
    EXPECT_NE(firstId, secondId);
    EXPECT_EQ(service.sleepAssertionID(), secondId);
    EXPECT_EQ(inhibitors().back(),
              (testing::LogindInhibitor{"idle", "zuv-runtime", "App preventing sleep", "block"}));

    // Without parameters the newest lock goes, and the remembered id with it.
    const auto allowed = ask(service, "allowSleep");
    EXPECT_EQ(allowed.dataKeys(), (Keys{"success"}));
    EXPECT_EQ(allowed.data("success"), true);
    EXPECT_EQ(service.sleepAssertionID(), 0u);
    ASSERT_TRUE(testing::waitForInhibitorCount(bus_.connection(), 1));
    EXPECT_EQ(inhibitors().front().why, "Exporting");
    EXPECT_EQ(ask(service, "allowSleep").data("errorMessage"), "No active sleep assertion");

    // The older lock is still held until it is named.
    const auto named = ask(service, "allowSleep", PlainMap{{"assertionID", firstId}});
    EXPECT_EQ(named.data("success"), true);
    EXPECT_TRUE(testing::waitForInhibitorCount(bus_.connection(), 0));
}

TEST_F(BatteryServiceDaemonsTest, AllowSleepReadsItsIdAsAnIntegerOnly) {
    BatteryService service(machine_.roots(bus_.connection()));
    const auto id = ask(service, "preventSleep").data("assertionID").get<std::int64_t>();

    const auto zero = ask(service, "allowSleep", PlainMap{{"assertionID", std::int64_t(0)}});
    EXPECT_EQ(zero.dataKeys(), (Keys{"success", "errorMessage"}));
    EXPECT_EQ(zero.data("errorMessage"), "No active sleep assertion");

    for (const std::int64_t unknown :
         {std::int64_t(id + 100), std::int64_t(1) << 40, std::int64_t(-3)}) {
        const auto answer = ask(service, "allowSleep", PlainMap{{"assertionID", unknown}});
        EXPECT_EQ(answer.dataKeys(), (Keys{"success"}));
        EXPECT_EQ(answer.data("success"), false);
    }
    EXPECT_EQ(service.sleepAssertionID(), id) << "releasing other ids keeps the stored one";

    // A float is no integer: the stored id is used.
    const auto asFloat = ask(service, "allowSleep", PlainMap{{"assertionID", 7.0}});
    EXPECT_EQ(asFloat.data("success"), true);
    EXPECT_EQ(service.sleepAssertionID(), 0u);
}

TEST_F(BatteryServiceDaemonsTest, LowPowerModeAndUPowerEstimatesJoinTheStatus) {
    testing::addPowerSupply(machine_.sysfs, "BAT0", testing::dischargingBattery());
    bus_.startMock("power_profiles_daemon", R"({"ActiveProfile": "power-saver"})");
    bus_.startMock("upower");
    ASSERT_TRUE(bus_.waitForName(QStringLiteral("net.hadess.PowerProfiles")));
    ASSERT_TRUE(bus_.waitForName(QStringLiteral("org.freedesktop.UPower")));
    auto setDisplayDevice = [&](const QString& name, const QVariant& value) {
        auto call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.UPower"),
            QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        call.setArguments({QStringLiteral("org.freedesktop.UPower.Device"), name,
                           QVariant::fromValue(QDBusVariant(value))});
        ASSERT_EQ(bus_.connection().call(call, QDBus::Block, 5000).type(),
                  QDBusMessage::ReplyMessage);
    };
    setDisplayDevice(QStringLiteral("IsPresent"), true);
    setDisplayDevice(QStringLiteral("TimeToEmpty"), QVariant::fromValue(qint64(8100)));
    BatteryService service(machine_.roots(bus_.connection()));

    const auto answer = ask(service, "status");
    EXPECT_EQ(answer.data("isLowPowerMode"), true);
    EXPECT_EQ(answer.data("timeToEmpty"), 135) << "UPower's averaged estimate wins";
    EXPECT_EQ(answer.data("timeRemaining"), 135);
    EXPECT_EQ(answer.data("timeToEmptyFormatted"), "2h 15m");
}

}  // namespace
}  // namespace zuv
