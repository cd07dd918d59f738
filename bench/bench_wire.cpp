// The wire codec beside bare msgpack-cxx on the same bytes, in one run:
// decode + map against a bare unpack, encode against a bare pack. Ends with
// one RATIO line per target (ours / bare, the worse of the two cases).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <msgpack.hpp>
#include <ostream>
#include <string>

#include "DecodeTimings.h"
#include "RatioReporter.h"
#include "protocol/OutboundRecords.h"
#include "protocol/ServiceResponse.h"
#include "protocol/codec/Wire.h"
#include "protocol/decoding/FrameDecoder.h"

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

void packText(Packer& pk, std::string_view text) {
    pk.pack_str(std::uint32_t(text.size()));
    pk.pack_str_body(text.data(), std::uint32_t(text.size()));
}

std::string bytesOf(const msgpack::sbuffer& buffer) {
    return {buffer.data(), buffer.size()};
}

// {"type": "service", "payload": {"service": "battery", "action": "status",
//  "requestId": "req-0042", "params": {"reason": "poll", "detailed": true}}}
std::string serviceRequestFrame() {
    msgpack::sbuffer buffer;
    Packer pk(buffer);
    pk.pack_map(2);
    packText(pk, "type");
    packText(pk, "service");
    packText(pk, "payload");
    pk.pack_map(4);
    packText(pk, "service");
    packText(pk, "battery");
    packText(pk, "action");
    packText(pk, "status");
    packText(pk, "requestId");
    packText(pk, "req-0042");
    packText(pk, "params");
    pk.pack_map(2);
    packText(pk, "reason");
    packText(pk, "poll");
    packText(pk, "detailed");
    pk.pack_true();
    return bytesOf(buffer);
}

// A notification request that also carries most other kinds of field: texts,
// booleans, lists, a font map, nested records and dynamic values (~2.5 KB).
std::string mixedFrame() {
    msgpack::sbuffer buffer;
    Packer pk(buffer);
    pk.pack_map(2);
    packText(pk, "type");
    packText(pk, "notification");
    packText(pk, "payload");
    pk.pack_map(13);
    packText(pk, "action");
    packText(pk, "schedule");
    packText(pk, "requestId");
    packText(pk, "req-7f3a9c21-5d4e-4b8a-9e61-0c2f8d7b1a34");
    packText(pk, "notificationId");
    packText(pk, "reminder-standup");
    packText(pk, "notification");
    pk.pack_map(6);
    packText(pk, "id");
    packText(pk, "reminder-standup");
    packText(pk, "title");
    packText(pk, "Daily stand-up in five minutes");
    packText(pk, "body");
    packText(pk, std::string(400, 'b'));
    packText(pk, "subtitle");
    packText(pk, "Room 4 \xc2\xb7 video link in the invite");
    packText(pk, "sound");
    pk.pack_map(3);
    packText(pk, "name");
    packText(pk, "Glass");
    packText(pk, "custom");
    pk.pack_false();
    packText(pk, "volume");
    pk.pack_double(0.75);
    packText(pk, "actions");
    pk.pack_array(4);
    for (int i = 0; i < 4; ++i) {
        pk.pack_map(4);
        packText(pk, "id");
        packText(pk, "action-" + std::to_string(i));
        packText(pk, "title");
        packText(pk, "Snooze for " + std::to_string(5 * (i + 1)) + " minutes");
        packText(pk, "options");
        pk.pack_array(2);
        packText(pk, "foreground");
        packText(pk, "authenticationRequired");
        packText(pk, "textInput");
        pk.pack_map(2);
        packText(pk, "buttonTitle");
        packText(pk, "Send");
        packText(pk, "placeholder");
        packText(pk, "Say why you will be late");
    }
    packText(pk, "trigger");
    pk.pack_map(4);
    packText(pk, "type");
    packText(pk, "calendar");
    packText(pk, "fromTime");
    packText(pk, "09:55");
    packText(pk, "count");
    pk.pack_int64(5);
    packText(pk, "repeats");
    pk.pack_true();
    packText(pk, "hotkeys");
    pk.pack_array(12);
    for (int i = 0; i < 12; ++i) packText(pk, "cmd+shift+" + std::string(1, char('a' + i)));
    packText(pk, "fonts");
    pk.pack_map(6);
    for (int i = 0; i < 6; ++i) {
        packText(pk, "Custom Font " + std::to_string(i));
        packText(pk, "/usr/share/fonts/truetype/custom/font-" + std::to_string(i) + ".ttf");
    }
    packText(pk, "extensions");
    pk.pack_array(10);
    for (int i = 0; i < 10; ++i) packText(pk, "ext" + std::to_string(i));
    packText(pk, "multiple");
    pk.pack_true();
    packText(pk, "statusBar");
    pk.pack_map(1);
    packText(pk, "title");
    packText(pk, "3 reminders");
    packText(pk, "window");
    pk.pack_map(2);
    packText(pk, "width");
    pk.pack_double(320.5);
    packText(pk, "height");
    pk.pack_double(480.5);
    packText(pk, "params");
    pk.pack_map(8);
    for (int i = 0; i < 8; ++i) {
        packText(pk, "param" + std::to_string(i));
        pk.pack_array(4);
        pk.pack_int64(i * 1000);
        pk.pack_double(i + 0.5);
        packText(pk, "value " + std::to_string(i));
        pk.pack_map(1);
        packText(pk, "nested");
        pk.pack_true();
    }
    packText(pk, "value");
    pk.pack_array(16);
    for (int i = 0; i < 16; ++i) pk.pack_int64(std::int64_t(i) << (i * 3));
    return bytesOf(buffer);
}

const zuv::ZuvEvent kEvent{"event", "slider-volume", "change:0.7500"};

void packEvent(Packer& pk) {
    pk.pack_map(3);
    packText(pk, "type");
    packText(pk, kEvent.type);
    packText(pk, "nodeId");
    packText(pk, kEvent.nodeId);
    packText(pk, "event");
    packText(pk, kEvent.event);
}

zuv::ZuvServiceResponse batteryStatus() {
    zuv::ZuvServiceResponse response{"serviceResponse", "battery", "req-0042", {}};
    auto& d = response.data;
    d.level = 87.5;
    d.isCharging = false;
    d.state = "discharging";
    d.hasBattery = true;
    d.isLowPowerMode = false;
    d.timeRemaining = 245;
    d.currentCapacity = 4321;
    d.maxCapacity = 4938;
    d.isPluggedIn = false;
    d.timeToEmpty = 245;
    d.timeToEmptyFormatted = "4h 5m";
    d.powerSource = "Battery Power";
    d.batteryType = "InternalBattery";
    d.thermalState = "nominal";
    d.amperage = -1234;
    d.voltage = 12.6;
    d.wattage = 15.55;
    return response;
}

// The same map as batteryStatus(), written field by field with msgpack-cxx.
void packBatteryStatus(Packer& pk, const zuv::ZuvServiceResponse& r) {
    const auto& d = r.data;
    pk.pack_map(4);
    packText(pk, "type");
    packText(pk, r.type);
    packText(pk, "service");
    packText(pk, r.service);
    packText(pk, "requestId");
    packText(pk, r.requestId);
    packText(pk, "data");
    pk.pack_map(17);
    packText(pk, "level");
    pk.pack_double(*d.level);
    packText(pk, "isCharging");
    pk.pack(*d.isCharging);
    packText(pk, "state");
    packText(pk, *d.state);
    packText(pk, "hasBattery");
    pk.pack(*d.hasBattery);
    packText(pk, "isLowPowerMode");
    pk.pack(*d.isLowPowerMode);
    packText(pk, "timeRemaining");
    pk.pack_int64(*d.timeRemaining);
    packText(pk, "currentCapacity");
    pk.pack_int64(*d.currentCapacity);
    packText(pk, "maxCapacity");
    pk.pack_int64(*d.maxCapacity);
    packText(pk, "isPluggedIn");
    pk.pack(*d.isPluggedIn);
    packText(pk, "timeToEmpty");
    pk.pack_int64(*d.timeToEmpty);
    packText(pk, "timeToEmptyFormatted");
    packText(pk, *d.timeToEmptyFormatted);
    packText(pk, "powerSource");
    packText(pk, *d.powerSource);
    packText(pk, "batteryType");
    packText(pk, *d.batteryType);
    packText(pk, "thermalState");
    packText(pk, *d.thermalState);
    packText(pk, "amperage");
    pk.pack_int64(*d.amperage);
    packText(pk, "voltage");
    pk.pack_double(*d.voltage);
    packText(pk, "wattage");
    pk.pack_double(*d.wattage);
}

const std::string kServiceRequest = serviceRequestFrame();
const std::string kMixed = mixedFrame();
const zuv::ZuvServiceResponse kBattery = batteryStatus();

void BM_DecodeServiceRequest(benchmark::State& state) {
    decodeAndMap(state, kServiceRequest);
}
void BM_BareUnpackServiceRequest(benchmark::State& state) {
    bareUnpack(state, kServiceRequest);
}
void BM_DecodeMixed(benchmark::State& state) {
    decodeAndMap(state, kMixed);
}
void BM_BareUnpackMixed(benchmark::State& state) {
    bareUnpack(state, kMixed);
}

void BM_EncodeEvent(benchmark::State& state) {
    for (auto _ : state) {
        std::string body = zuv::wire::writeBody(kEvent);
        benchmark::DoNotOptimize(body);
    }
}

void BM_BarePackEvent(benchmark::State& state) {
    for (auto _ : state) {
        msgpack::sbuffer buffer;
        Packer pk(buffer);
        packEvent(pk);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_EncodeServiceResponse(benchmark::State& state) {
    for (auto _ : state) {
        std::string body = zuv::wire::writeBody(kBattery);
        benchmark::DoNotOptimize(body);
    }
}

void BM_BarePackServiceResponse(benchmark::State& state) {
    for (auto _ : state) {
        msgpack::sbuffer buffer;
        Packer pk(buffer);
        packBatteryStatus(pk, kBattery);
        benchmark::DoNotOptimize(buffer.data());
    }
}

BENCHMARK(BM_DecodeServiceRequest);
BENCHMARK(BM_BareUnpackServiceRequest);
BENCHMARK(BM_DecodeMixed);
BENCHMARK(BM_BareUnpackMixed);
BENCHMARK(BM_EncodeEvent);
BENCHMARK(BM_BarePackEvent);
BENCHMARK(BM_EncodeServiceResponse);
BENCHMARK(BM_BarePackServiceResponse);

// The frames must decode and both encoders must write the same bytes, or the
// timings would compare different work.
bool verifyInputs() {
    for (const std::string* body : {&kServiceRequest, &kMixed}) {
        const auto result = zuv::decodeFrame(*body, discardLines());
        if (const auto* error = std::get_if<zuv::FrameError>(&result)) {
            std::fprintf(stderr, "benchmark frame refused: %s\n", error->text.c_str());
            return false;
        }
    }
    msgpack::sbuffer event, battery;
    Packer eventPacker(event), batteryPacker(battery);
    packEvent(eventPacker);
    packBatteryStatus(batteryPacker, kBattery);
    if (bytesOf(event) != zuv::wire::writeBody(kEvent) ||
        bytesOf(battery) != zuv::wire::writeBody(kBattery)) {
        std::fprintf(stderr, "bare and wire encodings differ\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!verifyInputs()) return 1;
    std::printf("frames: service request %zu bytes, mixed %zu bytes\n", kServiceRequest.size(),
                kMixed.size());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double decode =
        std::max(reporter.ratio("BM_DecodeServiceRequest", "BM_BareUnpackServiceRequest"),
                 reporter.ratio("BM_DecodeMixed", "BM_BareUnpackMixed"));
    const double encode =
        std::max(reporter.ratio("BM_EncodeEvent", "BM_BarePackEvent"),
                 reporter.ratio("BM_EncodeServiceResponse", "BM_BarePackServiceResponse"));
    std::printf("RATIO wire.decode %.2f 2.0\n", decode);
    std::printf("RATIO wire.encode %.2f 1.5\n", encode);
    benchmark::Shutdown();
    return 0;
}
