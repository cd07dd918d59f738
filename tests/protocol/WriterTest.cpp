// What the writer puts on the wire, byte for byte.

#include <gtest/gtest.h>

#include <limits>

#include "protocol/OutboundRecords.h"
#include "protocol/ServiceResponse.h"
#include "protocol/codec/Wire.h"
#include "support/Hex.h"

namespace zuv::wire {
namespace {

using testing::fromHex;
using testing::toHex;

TEST(Writer, IntegersTakeTheShortestFormWithMinus32AsInt8) {
    const struct {
        std::int64_t value;
        std::string_view hex;
    } cases[] = {
        {0, "00"},
        {127, "7f"},
        {128, "cc80"},
        {200, "ccc8"},
        {255, "ccff"},
        {256, "cd0100"},
        {65535, "cdffff"},
        {65536, "ce00010000"},
        {4294967295, "ceffffffff"},
        {4294967296, "cf0000000100000000"},
        {std::numeric_limits<std::int64_t>::max(), "cf7fffffffffffffff"},
        {-1, "ff"},
        {-31, "e1"},
        {-32, "d0e0"},
        {-128, "d080"},
        {-129, "d1ff7f"},
        {-32768, "d18000"},
        {-32769, "d2ffff7fff"},
        {-2147483648LL, "d280000000"},
        {-2147483649LL, "d3ffffffff7fffffff"},
        {std::numeric_limits<std::int64_t>::min(), "d38000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WireWriter out;
        out.integer(c.value);
        EXPECT_EQ(toHex(out.take()), c.hex);
    }
}

TEST(Writer, FileSizesAreAlwaysInt64AndFloatsAlwaysFloat64) {
    const std::int64_t sizes[] = {0, 5, 5LL << 30};
    const std::string_view sizeHex[] = {"d30000000000000000", "d30000000000000005",
                                        "d30000000140000000"};
    for (std::size_t i = 0; i < 3; ++i) {
        WireWriter out;
        FixedInt64Codec::write(out, sizes[i]);
        EXPECT_EQ(toHex(out.take()), sizeHex[i]);
    }
    WireWriter whole;
    whole.float64(1512.0);
    EXPECT_EQ(toHex(whole.take()), "cb4097a00000000000");
    WireWriter half;
    half.float64(0.5);
    EXPECT_EQ(toHex(half.take()), "cb3fe0000000000000");
}

TEST(Writer, HeadersGrowWithTheLength) {
    const struct {
        std::size_t length;
        std::string_view textHead, binaryHead, arrayHead, mapHead;
    } cases[] = {
        {0, "a0", "c400", "90", "80"},
        {15, "af", "c40f", "9f", "8f"},
        {16, "b0", "c410", "dc0010", "de0010"},
        {31, "bf", "c41f", "dc001f", "de001f"},
        {32, "d920", "c420", "dc0020", "de0020"},
        {255, "d9ff", "c4ff", "dc00ff", "de00ff"},
        {256, "da0100", "c50100", "dc0100", "de0100"},
        {65535, "daffff", "c5ffff", "dcffff", "deffff"},
        {65536, "db00010000", "c600010000", "dd00010000", "df00010000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        WireWriter text, binary, array, map;
        text.text(std::string(c.length, 'x'));
        binary.binary(std::vector<std::uint8_t>(c.length, 7));
        array.arrayHeader(c.length);
        map.mapHeader(c.length);
        const std::size_t headLength = c.textHead.size() / 2;
        EXPECT_EQ(toHex(text.bytes().substr(0, headLength)), c.textHead);
        EXPECT_EQ(text.bytes().size(), headLength + c.length);
        EXPECT_EQ(toHex(binary.bytes().substr(0, c.binaryHead.size() / 2)), c.binaryHead);
        EXPECT_EQ(toHex(array.bytes()), c.arrayHead);
        EXPECT_EQ(toHex(map.bytes()), c.mapHead);
    }
}

TEST(Writer, AbsentFieldsAreLeftOutAndRequiredOnesAlwaysWritten) {
    // {"type": "event", "nodeId": "", "event": ""}: empty texts still go out.
    EXPECT_EQ(toHex(writeBody(ZuvEvent{"event", "", ""})),
              "83a474797065a56576656e74a66e6f64654964a0a56576656e74a0");
    message::FileDialogResponse cancelled{"fileDialogResponse", "r1", true, {}, {}, {}};
    const std::string body = writeBody(cancelled);
    EXPECT_EQ(std::uint8_t(body[0]), 0x83) << "exactly type, requestId and cancelled";

    ZuvServiceResponse empty{"serviceResponse", "battery", "", {}};
    const std::string emptyBody = writeBody(empty);
    EXPECT_EQ(toHex(emptyBody.substr(emptyBody.size() - 6)), "a46461746180")
        << "\"data\" is an empty map";

    ServiceResponseData sixteen;
    sixteen.level = 1.0;
    sixteen.isCharging = true;
    sixteen.state = "full";
    sixteen.hasBattery = true;
    sixteen.isLowPowerMode = false;
    sixteen.timeRemaining = 1;
    sixteen.currentCapacity = 1;
    sixteen.maxCapacity = 1;
    sixteen.isPluggedIn = true;
    sixteen.timeToEmpty = 1;
    sixteen.timeToEmptyFormatted = "1m";
    sixteen.timeToFullCharge = 1;
    sixteen.timeToFullChargeFormatted = "1m";
    sixteen.powerSource = "Battery";
    sixteen.batteryType = "Li-ion";
    EXPECT_EQ(std::uint8_t(writeBody(sixteen)[0]), 0x8f) << "15 fields: fixmap";
    sixteen.serialNumber = "S";
    EXPECT_EQ(toHex(writeBody(sixteen).substr(0, 3)), "de0010") << "16 fields: map 16";
}

TEST(Writer, ConnectionTypeTravelsUnderTheKeyType) {
    ServiceResponseData data;
    data.connectionType = "wifi";
    EXPECT_EQ(toHex(writeBody(data)), "81a474797065a477696669");
    ServiceResponseData back = readBody<ServiceResponseData>(writeBody(data));
    EXPECT_EQ(back, data);
}

TEST(Writer, FramesCarryABigEndianLengthPrefix) {
    const std::string frame = writeFrame(ZuvEvent{"event", "a", "b"});
    const std::string body = writeBody(ZuvEvent{"event", "a", "b"});
    ASSERT_EQ(frame.size(), body.size() + 4);
    EXPECT_EQ(toHex(frame.substr(0, 4)), "000000" + toHex(std::string(1, char(body.size()))));
    EXPECT_EQ(frame.substr(4), body);
}

TEST(Writer, OutboundRecordsReadBackEqual) {
    message::FileDialogResponse files{"fileDialogResponse", "r", false, {}, {}, {}};
    message::PickedFileInfo info;
    info.name = "a.txt";
    info.path = "/tmp/a.txt";
    info.size = 5;
    files.files = std::vector{info};
    EXPECT_EQ(readBody<message::FileDialogResponse>(writeBody(files)), files);

    CameraDevice camera{"cam-1", "Webcam", "external", false};
    ZuvServiceResponse response{"serviceResponse", "camera", "r2", {}};
    response.data.devices = std::vector{camera};
    EXPECT_EQ(readBody<ZuvServiceResponse>(writeBody(response)), response);
    // The camera description requires all four keys.
    EXPECT_THROW(readBody<CameraDevice>(fromHex("81a26964a161")), ReadError);
}

}  // namespace
}  // namespace zuv::wire
