// The outbound records against Python's msgpack, an encoder and decoder
// independent of ours: Python builds the expected bytes from a literal (in the
// same key order, with I64 marking the fixed-width file size) and decodes our
// bytes back into values of the exact types the driver will see.

#include <gtest/gtest.h>

#include "protocol/OutboundRecords.h"
#include "protocol/ServiceResponse.h"
#include "protocol/codec/Wire.h"
#include "support/Hex.h"
#include "support/PythonRunner.h"

namespace zuv {
namespace {

using testing::toHex;

constexpr const char* kCrossCheck = R"(
import struct, sys
import msgpack

class I64(int):
    pass

def encode(value, out):
    if isinstance(value, I64):
        out += b"\xd3" + struct.pack(">q", value)
    elif isinstance(value, dict):
        out += msgpack.Packer().pack_map_header(len(value))
        for key, item in value.items():
            encode(key, out)
            encode(item, out)
    elif isinstance(value, list):
        out += msgpack.Packer().pack_array_header(len(value))
        for item in value:
            encode(item, out)
    else:
        out += msgpack.packb(value, use_bin_type=True)

def same(decoded, expected):
    if isinstance(expected, dict):
        return (type(decoded) is dict and decoded.keys() == expected.keys()
                and all(same(decoded[k], expected[k]) for k in expected))
    if isinstance(expected, list):
        return (type(decoded) is list and len(decoded) == len(expected)
                and all(same(a, b) for a, b in zip(decoded, expected)))
    wanted = int if isinstance(expected, I64) else type(expected)
    return type(decoded) is wanted and decoded == expected

expected = eval(sys.argv[2], {"I64": I64})
ours = bytes.fromhex(sys.argv[1])
built = bytearray()
encode(expected, built)
decoded = msgpack.unpackb(ours, raw=False, strict_map_key=True)
print(bytes(built).hex())
print("same values" if same(decoded, expected) else "decoded differently: " + repr(decoded))
)";

class PythonCrossCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!testing::pythonHasModule("msgpack")) GTEST_SKIP() << "python3-msgpack is missing";
    }

    // `pythonLiteral` is the record as the driver should see it, keys in field order.
    static void expectSameAsPython(const std::string& ours, const std::string& pythonLiteral) {
        SCOPED_TRACE(pythonLiteral);
        const std::string output = testing::runPython(kCrossCheck, {toHex(ours), pythonLiteral});
        const auto newline = output.find('\n');
        ASSERT_NE(newline, std::string::npos) << output;
        EXPECT_EQ(toHex(ours), output.substr(0, newline));
        EXPECT_EQ(output.substr(newline + 1), "same values\n");
    }
};

TEST_F(PythonCrossCheck, Events) {
    expectSameAsPython(wire::writeBody(ZuvEvent{"event", "btn-1", "tap"}),
                       R"({"type": "event", "nodeId": "btn-1", "event": "tap"})");
    expectSameAsPython(wire::writeBody(ZuvEvent{"event", "", ""}),
                       R"({"type": "event", "nodeId": "", "event": ""})");
    const std::string longText(300, 'x');
    expectSameAsPython(wire::writeBody(ZuvEvent{"event", "slider", "change:0.5,a:b \xc3\xa9"}),
                       R"({"type": "event", "nodeId": "slider", "event": "change:0.5,a:b é"})");
    expectSameAsPython(wire::writeBody(ZuvEvent{"event", "editor", "text:" + longText}),
                       R"({"type": "event", "nodeId": "editor", "event": "text:" + "x" * 300})");
}

TEST_F(PythonCrossCheck, FileDialogResponses) {
    using message::FileDialogResponse;
    expectSameAsPython(
        wire::writeBody(FileDialogResponse{"fileDialogResponse", "", true, {}, {}, {}}),
        R"({"type": "fileDialogResponse", "requestId": "", "cancelled": True})");

    message::PickedFileInfo empty;
    empty.name = "empty.txt";
    empty.path = "/tmp/empty.txt";
    empty.size = 0;
    message::PickedFileInfo large;
    large.name = "disk.img";
    large.path = "/data/disk.img";
    large.size = 5LL << 30;
    large.uti = "public.disk-image";
    large.tags = {"Red", "Work"};
    FileDialogResponse files{"fileDialogResponse", "r1", false, {}, {}, {}};
    files.files = std::vector{empty, large};
    expectSameAsPython(wire::writeBody(files),
                       R"({"type": "fileDialogResponse", "requestId": "r1", "cancelled": False,
                           "files": [
                             {"name": "empty.txt", "path": "/tmp/empty.txt", "size": I64(0),
                              "tags": []},
                             {"name": "disk.img", "path": "/data/disk.img",
                              "size": I64(5 << 30), "uti": "public.disk-image",
                              "tags": ["Red", "Work"]}]})");

    FileDialogResponse none{"fileDialogResponse", "r2", false, {}, {}, {}};
    none.files = std::vector<message::PickedFileInfo>{};
    expectSameAsPython(
        wire::writeBody(none),
        R"({"type": "fileDialogResponse", "requestId": "r2", "cancelled": False, "files": []})");

    FileDialogResponse directories{"fileDialogResponse", "r3", false, {}, {}, {}};
    directories.directories = std::vector<std::string>{"/home/a", "/home/b"};
    expectSameAsPython(wire::writeBody(directories),
                       R"({"type": "fileDialogResponse", "requestId": "r3", "cancelled": False,
                           "directories": ["/home/a", "/home/b"]})");

    FileDialogResponse saved{"fileDialogResponse", "r4", false, {}, {}, {}};
    saved.saveResult = message::SaveResultInfo{"/tmp/out.txt", {}};
    expectSameAsPython(wire::writeBody(saved),
                       R"({"type": "fileDialogResponse", "requestId": "r4", "cancelled": False,
                           "saveResult": {"path": "/tmp/out.txt", "tags": []}})");
}

TEST_F(PythonCrossCheck, ServiceResponses) {
    ZuvServiceResponse connectivity{"serviceResponse", "connectivity", "c1", {}};
    connectivity.data.isConnected = true;
    connectivity.data.connectionType = "wifi";
    connectivity.data.isExpensive = false;
    connectivity.data.isConstrained = false;
    expectSameAsPython(wire::writeBody(connectivity),
                       R"({"type": "serviceResponse", "service": "connectivity",
                           "requestId": "c1", "data": {"isConnected": True, "type": "wifi",
                           "isExpensive": False, "isConstrained": False}})");

    ZuvServiceResponse screen{"serviceResponse", "screen", "s1", {}};
    screen.data.isBuiltin = true;
    screen.data.width = 1512.0;
    screen.data.height = 982.0;
    screen.data.scale = 2.0;
    screen.data.displayID = 69733378;
    screen.data.name = "Built-in Display";
    screen.data.refreshRate = 120.0;
    screen.data.nativeWidth = 3024;
    screen.data.colorDepth = 24;
    expectSameAsPython(wire::writeBody(screen),
                       R"({"type": "serviceResponse", "service": "screen", "requestId": "s1",
                           "data": {"isBuiltin": True, "width": 1512.0, "height": 982.0,
                           "scale": 2.0, "displayID": 69733378, "name": "Built-in Display",
                           "refreshRate": 120.0, "nativeWidth": 3024, "colorDepth": 24}})");

    ZuvServiceResponse frame{"serviceResponse", "camera", "stream-1", {}};
    frame.data.imageData = std::vector<std::uint8_t>(300, 0xab);
    frame.data.imageWidth = 640;
    frame.data.imageHeight = 480;
    frame.data.imageFormat = "jpeg";
    frame.data.isStreamFrame = true;
    expectSameAsPython(wire::writeBody(frame),
                       R"({"type": "serviceResponse", "service": "camera",
                           "requestId": "stream-1", "data": {"imageData": b"\xab" * 300,
                           "imageWidth": 640, "imageHeight": 480, "imageFormat": "jpeg",
                           "isStreamFrame": True}})");

    ZuvServiceResponse devices{"serviceResponse", "camera", "d1", {}};
    devices.data.devices = std::vector<CameraDevice>{{"0x1", "FaceTime HD", "front", true},
                                                     {"usb-2", "Webcam", "external", false}};
    expectSameAsPython(wire::writeBody(devices),
                       R"({"type": "serviceResponse", "service": "camera", "requestId": "d1",
                           "data": {"devices": [
                             {"id": "0x1", "name": "FaceTime HD", "position": "front",
                              "isBuiltIn": True},
                             {"id": "usb-2", "name": "Webcam", "position": "external",
                              "isBuiltIn": False}]}})");

    ZuvServiceResponse battery{"serviceResponse", "battery", "b1", {}};
    battery.data.level = 87.5;
    battery.data.amperage = -1234;
    battery.data.voltage = 12.6;
    battery.data.assertionID = 1LL << 40;
    battery.data.temperatureCelsius = -5.25;
    expectSameAsPython(wire::writeBody(battery),
                       R"({"type": "serviceResponse", "service": "battery", "requestId": "b1",
                           "data": {"level": 87.5, "amperage": -1234, "voltage": 12.6,
                           "temperatureCelsius": -5.25, "assertionID": 1 << 40}})");

    ZuvServiceResponse failed{"serviceResponse", "screen", "", {}};
    failed.data.success = false;
    failed.data.errorMessage = "Unknown action: zoom";
    expectSameAsPython(wire::writeBody(failed),
                       R"({"type": "serviceResponse", "service": "screen", "requestId": "",
                           "data": {"success": False, "errorMessage": "Unknown action: zoom"}})");

    expectSameAsPython(wire::writeBody(ZuvServiceResponse{"serviceResponse", "battery", "e", {}}),
                       R"({"type": "serviceResponse", "service": "battery", "requestId": "e",
                           "data": {}})");
}

}  // namespace
}  // namespace zuv
