#include "platform/system/ThermalZoneReader.h"

#include <gtest/gtest.h>

#include "support/FakeSysfs.h"

namespace zuv::platform {
namespace {

using testing::addThermalZone;
using testing::ScratchDir;

const std::vector<std::pair<std::string, long>> kLaptopTrips{
    {"active", 50000}, {"passive", 85000}, {"hot", 95000}, {"critical", 105000}};

struct ZoneCase {
    long milliCelsius;
    std::int64_t expectedState;
};

void PrintTo(const ZoneCase& c, std::ostream* out) {
    *out << c.milliCelsius << " millidegrees";
}

class ThermalZoneReaderTest : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(ThermalZoneReaderTest, StateIsTheHighestTripPointReached) {
    ScratchDir sysfs;
    addThermalZone(sysfs, 0, 40000, kLaptopTrips);  // a cool zone never lowers the state
    addThermalZone(sysfs, 1, GetParam().milliCelsius, kLaptopTrips);
    EXPECT_EQ(ThermalZoneReader(sysfs.path()).thermalState(), GetParam().expectedState);
}

INSTANTIATE_TEST_SUITE_P(Temperatures, ThermalZoneReaderTest,
                         ::testing::Values(ZoneCase{60000, 0},  // fans only: still nominal
                                           ZoneCase{85000, 1},  // passive cooling: fair
                                           ZoneCase{96000, 2},  // hot: serious
                                           ZoneCase{105000, 3}  // critical
                                           ));

TEST(ThermalZoneReaderNoZonesTest, MachineWithoutZonesIsNominal) {
    ScratchDir sysfs;
    EXPECT_EQ(ThermalZoneReader(sysfs.path()).thermalState(), 0);
    sysfs.write("class/thermal/cooling_device0/cur_state", "3\n");
    EXPECT_EQ(ThermalZoneReader(sysfs.path()).thermalState(), 0);
}

}  // namespace
}  // namespace zuv::platform
