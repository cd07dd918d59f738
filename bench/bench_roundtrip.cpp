// Round trips through the real runtime beside a bare Unix-socket ping-pong of
// the same frame sizes, in one run:
//   1. latency: a driver sends a clipboard read and waits for its event, many
//      times; p50 and p99 against the bare ping-pong;
//   2. load: 20,000 small frames per second for 10 s, with the runtime's
//      resident memory sampled after the first 2 s and at the end.
// The runtime runs offscreen, its standard output discarded. Latency is
// measured with the default log settings (the log file is flushed to disk
// line by line) and with the log file off.
//
// Ends with RATIO lines, lower is better:
//   roundtrip.p50                runtime p50 / bare p50             target 20
//   roundtrip.frame_interval_us  wall time per frame under load     target 50 (20,000/s)
//   roundtrip.rss_growth_mib     resident growth during the load    target 1

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/DriverClient.h"
#include "support/MsgpackBuilder.h"
#include "support/ScratchDir.h"
#include "support/SpawnedProcess.h"

namespace {

using namespace zuv::testing;
using Clock = std::chrono::steady_clock;

constexpr int kWarmUp = 500;
constexpr int kRoundTrips = 5000;
constexpr int kLoadRate = 20000;  // frames per second
constexpr auto kLoadTime = std::chrono::seconds(10);
constexpr auto kSettleTime = std::chrono::seconds(2);  // before the first memory sample

std::string clipboardRead(const std::string& requestId) {
    return Mp::map({{"type", "clipboard"},
                    {"payload", Mp::map({{"action", "read"}, {"requestId", requestId}})}})
        .bytes();
}

std::string clipboardWrite(const std::string& text) {
    return Mp::map({{"type", "clipboard"},
                    {"payload", Mp::map({{"action", "write"}, {"content", text}})}})
        .bytes();
}

struct Percentiles {
    double p50;
    double p99;
};

Percentiles percentiles(std::vector<double> micros) {
    std::sort(micros.begin(), micros.end());
    return {micros[micros.size() / 2], micros[micros.size() * 99 / 100]};
}

// Times `count` round trips of `roundTrip` after a warm-up, in microseconds.
template <class RoundTrip>
Percentiles timeRoundTrips(RoundTrip roundTrip) {
    for (int i = 0; i < kWarmUp; ++i) roundTrip();
    std::vector<double> micros;
    micros.reserve(kRoundTrips);
    for (int i = 0; i < kRoundTrips; ++i) {
        const auto start = Clock::now();
        roundTrip();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return percentiles(std::move(micros));
}

// A server that answers each frame with a frame of `replySize` bytes.
class BarePingPong {
  public:
    BarePingPong(const std::string& path, std::size_t replySize)
        : reply_(frameOf(std::string(replySize, 'r'))) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        server_ = std::thread([this] { serve(); });
    }
    ~BarePingPong() {
        server_.join();
        ::close(listener_);
    }

  private:
    void serve() {
        const int client = ::accept(listener_, nullptr, nullptr);
        std::string buffer;
        char chunk[4096];
        for (;;) {
            const ssize_t got = ::read(client, chunk, sizeof chunk);
            if (got <= 0) break;
            buffer.append(chunk, std::size_t(got));
            while (buffer.size() >= 4) {
                std::uint32_t length = 0;
                for (int i = 0; i < 4; ++i) length = (length << 8) | std::uint8_t(buffer[i]);
                if (buffer.size() < length + 4) break;
                buffer.erase(0, length + 4);
                ::send(client, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            }
        }
        ::close(client);
    }

    const std::string reply_;
    int listener_ = -1;
    std::thread server_;
};

class Runtime {
  public:
    Runtime(const std::string& socketPath, bool fileLogging)
        : process_({ZUV_RUNTIME_BINARY},
                   {"ZUV_SOCKET=" + socketPath, "QT_QPA_PLATFORM=offscreen",
                    std::string("ZUV_LOG_FILE_ENABLED=") + (fileLogging ? "1" : "0")}),
          driver_(socketPath) {}

    ~Runtime() { driver_.sendFrame(Mp::map({{"type", "quit"}}).bytes()); }

    DriverClient& driver() { return driver_; }

    std::size_t clipboardReadReplySize() {
        driver_.sendFrame(clipboardRead("bench"));
        return driver_.readFrame()->size();
    }

    // Resident memory in KiB, from /proc.
    long residentKiB() const {
        std::ifstream status("/proc/" + std::to_string(process_.pid()) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
        }
        return -1;
    }

  private:
    SpawnedProcess process_;
    DriverClient driver_;
};

Percentiles runtimeRoundTrips(const ScratchDir& scratch, bool fileLogging, std::size_t& replySize) {
    Runtime runtime((scratch.path() / (fileLogging ? "log.sock" : "nolog.sock")).string(),
                    fileLogging);
    DriverClient& driver = runtime.driver();
    driver.sendFrame(clipboardWrite("pong"));
    replySize = runtime.clipboardReadReplySize();
    const std::string request = clipboardRead("bench");
    return timeRoundTrips([&] {
        driver.sendFrame(request);
        driver.readFrame();
    });
}

struct LoadResult {
    double frameIntervalMicros;
    double growthMiB;
    long startKiB;
    long endKiB;
};

// Clipboard reads at kLoadRate per second, replies drained by a second thread.
LoadResult sustainedLoad(const ScratchDir& scratch, bool fileLogging) {
    Runtime runtime((scratch.path() / "load.sock").string(), fileLogging);
    DriverClient& driver = runtime.driver();
    driver.sendFrame(clipboardWrite("pong"));
    runtime.clipboardReadReplySize();
    const std::string frame = frameOf(clipboardRead("load"));
    const long total = long(kLoadRate) * kLoadTime.count();
    std::atomic<long> replies{0};
    std::thread reader([&] {
        while (replies < total && driver.readFrame()) ++replies;
    });

    const auto start = Clock::now();
    long startKiB = -1;
    constexpr int kPerMillisecond = kLoadRate / 1000;
    for (long sent = 0; sent < total; sent += kPerMillisecond) {
        std::string batch;
        for (int i = 0; i < kPerMillisecond; ++i) batch += frame;
        std::this_thread::sleep_until(start + std::chrono::milliseconds(sent / kPerMillisecond));
        driver.sendRaw(batch);
        if (startKiB < 0 && Clock::now() - start >= kSettleTime) startKiB = runtime.residentKiB();
    }
    reader.join();
    const double elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    const long endKiB = runtime.residentKiB();
    return {elapsed / double(total), double(endKiB - startKiB) / 1024.0, startKiB, endKiB};
}

}  // namespace

int main() {
    ScratchDir scratch;
    std::size_t replySize = 0;
    const Percentiles logged = runtimeRoundTrips(scratch, true, replySize);
    const Percentiles unlogged = runtimeRoundTrips(scratch, false, replySize);
    const std::size_t requestSize = clipboardRead("bench").size();

    Percentiles bare{};
    {
        const std::string path = (scratch.path() / "bare.sock").string();
        BarePingPong server(path, replySize);
        DriverClient client(path);
        const std::string request(requestSize, 'q');
        bare = timeRoundTrips([&] {
            client.sendFrame(request);
            client.readFrame();
        });
    }

    std::printf("frame sizes: request %zu bytes, reply %zu bytes (bodies)\n", requestSize,
                replySize);
    std::printf("%-34s p50 %8.1f us   p99 %8.1f us\n", "bare Unix-socket ping-pong", bare.p50,
                bare.p99);
    std::printf("%-34s p50 %8.1f us   p99 %8.1f us\n", "runtime, default log settings", logged.p50,
                logged.p99);
    std::printf("%-34s p50 %8.1f us   p99 %8.1f us\n", "runtime, log file off", unlogged.p50,
                unlogged.p99);

    const LoadResult load = sustainedLoad(scratch, false);
    std::printf("load (log file off): %.0f frames/s achieved, resident %ld KiB -> %ld KiB\n",
                1e6 / load.frameIntervalMicros, load.startKiB, load.endKiB);

    std::printf("RATIO roundtrip.p50 %.2f 20\n", logged.p50 / bare.p50);
    std::printf("RATIO roundtrip.p50_log_file_off %.2f 20\n", unlogged.p50 / bare.p50);
    std::printf("RATIO roundtrip.frame_interval_us %.2f 50\n", load.frameIntervalMicros);
    std::printf("RATIO roundtrip.rss_growth_mib %.2f 1\n", load.growthMiB);
    return 0;
}
