// The whole road of a frame, as a user's app runs it: a Python driver
// process builds a scene and sends it over the socket to the real runtime
// binary, which shows it in its popover under a private Xvfb with an XEmbed
// tray; the frame counts as on screen when the X server reports the popover
// area damaged. Scenes (4,000 rows of a square, a label and a grey detail in
// 320x480): a List cold, the List with every label changed by a full render,
// the same change as one patch message, and a ScrollView + VStack of all rows.
//
// Stages come from the runtime's own lines, stamped as they arrive:
// encode (in the driver), hand-over (send start to the whole frame read),
// decode (to the message dispatched), apply (to the store updated) and paint
// (to the damage). Baselines in the same run: a bare read of the same bytes
// from a plain socket, the decoder on the same bytes in this process (as
// bench_tree times it), and the same frames shown in this process (as
// bench_render times them); the last two right after each List run, and a
// ratio is the median of its runs' own. The runtime keeps its log file, as an
// app runs it. ZUV_ROAD_RUNTIME names another runtime binary to drive instead
// of this build's.

#include <sys/socket.h>
#include <sys/un.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "ShownFrames.h"
#include "road/TimedChild.h"
#include "support/ScratchDir.h"
#include "support/SpawnedProcess.h"
#include "support/XvfbServer.h"

#include <QApplication>

namespace {

using road::Line;
using road::now;
using road::TimedChild;
using namespace std::chrono_literals;

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kPanelHeight = 24;

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double residentMegabytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0;
}

struct Stages {
    double encode = 0, handOver = 0, decode = 0, apply = 0, paint = 0;
    // Hand-over start to the frame on screen: the runtime's share.
    [[nodiscard]] double share() const { return handOver + decode + apply + paint; }
    [[nodiscard]] double endToEnd() const { return encode + share(); }
};

Stages medianOf(const std::vector<Stages>& runs) {
    auto pick = [&](double Stages::*stage) {
        std::vector<double> values;
        for (const Stages& run : runs) values.push_back(run.*stage);
        return median(values);
    };
    return {pick(&Stages::encode), pick(&Stages::handOver), pick(&Stages::decode),
            pick(&Stages::apply), pick(&Stages::paint)};
}

// What the driver answers after sending: encode time, then the send's start.
struct Sent {
    double encodeMs = 0;
    std::size_t bytes = 0;
    double start = 0;
};

std::optional<Sent> sentFrom(const std::optional<Line>& line) {
    if (!line) return std::nullopt;
    std::istringstream words(line->text);
    std::string word;
    Sent sent;
    double end = 0;
    words >> word >> sent.encodeMs >> sent.bytes >> sent.start >> end;
    return sent;
}

// Reads one stream from a plain socket the way a bare server would, and
// notes when the last of `expected` bytes came in.
class BareReader {
  public:
    explicit BareReader(const std::string& path) {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
    }
    ~BareReader() { ::close(listener_); }

    void expect(std::size_t bytes) {
        reader_ = std::thread([this, bytes] {
            const int client = ::accept(listener_, nullptr, nullptr);
            std::vector<char> area(std::size_t(64) << 10);
            std::size_t total = 0;
            while (total < bytes) {
                const ssize_t got = ::read(client, area.data(), area.size());
                if (got <= 0) break;
                total += std::size_t(got);
            }
            done_ = now();
            ::close(client);
        });
    }
    double finished() {
        reader_.join();
        return done_;
    }

  private:
    int listener_ = -1;
    std::thread reader_;
    double done_ = 0;
};

class Road {
  public:
    explicit Road(const std::string& display)
        : display_(display),
          trayer_({"trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                   "--height", std::to_string(kPanelHeight), "--tint", "0x303030"},
                  {"DISPLAY=" + display}),
          damage_({kPython, ZUV_ROAD_DIR "/damage.py"}, {"DISPLAY=" + display},
                  {"ready", "damage "}),
          runtime_({runtimeBinary()}, runtimeEnvironment(),
                   {"Client connected", "Extracted message of", "Message dispatched to handler",
                    "ViewStore updated", "Patches applied"}),
          driver_({kPython, ZUV_ROAD_DIR "/driver.py", socketPath()}, {},
                  {"ready", "sent ", "event "}) {}

    bool start() {
        return damage_.waitFor(0, "ready") && driver_.waitFor(0, "ready") &&
               runtime_.waitFor(0, "Client connected");
    }

    pid_t runtimePid() const { return runtime_.pid(); }

    // Waits until the screen has been still for `quiet`.
    void settle(std::chrono::milliseconds quiet = 400ms) {
        const double limit = now() + 20;
        for (;;) {
            const double last = damage_.lastTime().value_or(0);
            const double stillFor = now() - last;
            if (stillFor * 1000 >= double(quiet.count()) || now() > limit) return;
            std::this_thread::sleep_for(std::chrono::duration<double>(
                std::max(0.01, double(quiet.count()) / 1000 - stillFor)));
        }
    }

    // Sends a scene without looking at the screen; false when it was not stored.
    bool store(const std::string& scene, const std::string& suffix) {
        const std::size_t lines = runtime_.mark();
        driver_.send("send " + scene + " " + suffix);
        return runtime_.waitFor(lines, "ViewStore updated").has_value();
    }

    // Sends a scene and times its stages; none when a stage never came.
    std::optional<Stages> run(const std::string& scene, const std::string& suffix) {
        const std::size_t lines = runtime_.mark(), damages = damage_.mark(),
                          answers = driver_.mark();
        driver_.send("send " + scene + " " + suffix);
        const auto sent = sentFrom(driver_.waitFor(answers, "sent "));
        const auto read = runtime_.waitFor(lines, "Extracted message of");
        const auto decoded = runtime_.waitFor(lines, "Message dispatched to handler");
        const auto applied =
            runtime_.waitFor(lines, scene == "patch" ? "Patches applied" : "ViewStore updated");
        if (!sent || !read || !decoded || !applied) return std::nullopt;
        // The first repaint of the popover after the message was in.
        const auto painted = damage_.waitFor(damages, [&](const Line& line) {
            int x = 0, y = 0, w = 0, h = 0;
            double time = 0;
            std::sscanf(line.text.c_str(), "damage %d %d %d %d %lf", &x, &y, &w, &h, &time);
            return y + h > kPanelHeight && time >= decoded->time;  // below the panel
        });
        if (!painted) return std::nullopt;
        settle();
        return Stages{sent->encodeMs, (read->time - sent->start) * 1000,
                      (decoded->time - read->time) * 1000, (applied->time - decoded->time) * 1000,
                      (painted->time - applied->time) * 1000};
    }

    // The same bytes read by a plain server: send start to the last byte in.
    double bareHandOver(const std::string& scene, const std::string& suffix) {
        BareReader bare(barePath());
        const auto bytes = dump(scene, suffix).size() + 4;
        bare.expect(bytes);
        const std::size_t answers = driver_.mark();
        driver_.send("bare " + scene + " " + suffix + " " + barePath());
        const auto sent = sentFrom(driver_.waitFor(answers, "sent "));
        const double done = bare.finished();
        std::filesystem::remove(barePath());
        return sent ? (done - sent->start) * 1000 : 0;
    }

    // The frame body the driver would send.
    std::string dump(const std::string& scene, const std::string& suffix) {
        const std::string file = (scratch_.path() / "frame.bin").string();
        const std::size_t answers = driver_.mark();
        driver_.send("dump " + scene + " " + suffix + " " + file);
        driver_.waitFor(answers, "sent ");
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Clicks the tray icon until the popover reports it appeared.
    bool openPopover() {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const std::size_t answers = driver_.mark();
            // Until the tray embeds it, the icon stands at the screen's corner.
            const std::string where =
                xdotool("search --onlyvisible --classname zuv-runtime getwindowgeometry --shell");
            if (where.find("X=0\n") == std::string::npos && !where.empty()) {
                xdotool(
                    "search --onlyvisible --classname zuv-runtime mousemove --window %1 8 8 "
                    "click 1");
                if (driver_.waitFor(answers, "event _app appear", 3s)) return true;
            }
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }

  private:
    // ZUV_ROAD_RUNTIME runs another build of the runtime on the same road,
    // for a before-and-after comparison.
    static std::string runtimeBinary() {
        const char* other = std::getenv("ZUV_ROAD_RUNTIME");
        return other != nullptr ? other : ZUV_RUNTIME_BINARY;
    }

    std::string socketPath() const { return (scratch_.path() / "road.sock").string(); }
    std::string barePath() const { return (scratch_.path() / "bare.sock").string(); }

    std::vector<std::string> runtimeEnvironment() const {
        return {"DISPLAY=" + display_,
                "QT_QPA_PLATFORM=xcb",
                "ZUV_SOCKET=" + socketPath(),
                "HOME=" + scratch_.path().string(),
                "XDG_CONFIG_HOME=" + (scratch_.path() / "config").string(),
                "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/zuv-no-bus"};
    }

    std::string xdotool(const std::string& arguments) const {
        const std::string command = "env DISPLAY=" + display_ + " xdotool " + arguments;
        std::string output;
        if (FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[256];
            while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
            ::pclose(pipe);
        }
        return output;
    }

    zuv::testing::ScratchDir scratch_;
    std::string display_;
    zuv::testing::SpawnedProcess trayer_;
    TimedChild damage_;
    TimedChild runtime_;
    TimedChild driver_;
};

// The decoder alone on `bytes`, as bench_tree times it: no reuse, warm.
double inProcessDecode(const std::string& bytes) {
    static std::ostream discard(nullptr);
    static zuv::MappingLines lines(discard);
    std::vector<double> times;
    for (int i = 0; i < 7; ++i) {
        const double start = now();
        auto message = zuv::decodeFrame(bytes, lines);
        times.push_back((now() - start) * 1000);
    }
    return median(times);
}

// The first frame of `bytes` on a new 320x480 screen, and an update to
// `updated` on it, as bench_render times them.
std::pair<double, double> inProcessFrames(const std::string& bytes, const std::string& updated) {
    std::vector<double> cold, update;
    for (int i = 0; i < 5; ++i) {
        auto screen = std::make_unique<Screen>();
        screen->host.resize(320, 480);
        screen->host.show();
        double start = now();
        show(*screen, bytes);
        cold.push_back((now() - start) * 1000);
        start = now();
        show(*screen, updated);
        update.push_back((now() - start) * 1000);
    }
    return {median(cold), median(update)};
}

void printStages(const char* name, const Stages& s) {
    std::printf(
        "road.%s: encode %.1f  hand-over %.1f  decode %.1f  apply %.1f  paint %.1f  "
        "= runtime %.1f ms, end to end %.1f ms\n",
        name, s.encode, s.handOver, s.decode, s.apply, s.paint, s.share(), s.endToEnd());
}

std::vector<Stages> repeat(Road& road, const std::string& scene, const std::string& tag, int times,
                           bool coldEachTime, const std::function<void()>& afterEach = {}) {
    std::vector<Stages> runs;
    for (int i = 0; i < times; ++i) {
        if (coldEachTime) road.run("tiny", tag + std::to_string(i));
        if (auto stages = road.run(scene, tag + std::to_string(i))) {
            runs.push_back(*stages);
            if (afterEach) afterEach();
        }
    }
    return runs;
}

// The same List frames in this process, taken right after each road run so
// that both sides of a ratio meet the machine in the same state: on a
// virtual machine the speed can swing by half from one second to the next.
struct InProcessFigures {
    std::vector<double> decode, firstFrame, update;

    void takeDecode(const std::string& bytes) { decode.push_back(inProcessDecode(bytes)); }
    void takeFrames(const std::string& bytes, const std::string& updated) {
        const auto [cold, next] = inProcessFrames(bytes, updated);
        firstFrame.push_back(cold);
        update.push_back(next);
    }
};

// The median over runs of a road figure over the in-process one taken beside it.
template <class Figure>
double pairedRatio(const std::vector<Stages>& runs, Figure road, const std::vector<double>& here) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(runs.size(), here.size()); ++i) {
        ratios.push_back(road(runs[i]) / here[i]);
    }
    return median(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    for (const char* program : {"/usr/bin/Xvfb", "/usr/bin/trayer", "/usr/bin/xdotool", kPython}) {
        if (!std::filesystem::exists(program)) {
            std::printf("bench_road: %s is not installed\n", program);
            return 1;
        }
    }
    // The in-process baselines draw offscreen; the runtime gets the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The decoder's lines go nowhere while the baselines run.
    std::ofstream discardLines("/dev/null");
    struct Silence {
        std::streambuf* console;
        ~Silence() { std::cout.rdbuf(console); }
    } silence{std::cout.rdbuf(discardLines.rdbuf())};

    zuv::testing::XvfbServer x("1024x768x24");
    if (!x.isRunning()) return 1;
    Road road(x.display());
    if (!road.start()) {
        std::printf("bench_road: the runtime or the driver did not start\n");
        return 1;
    }
    road.settle(1000ms);
    const double emptyMegabytes = residentMegabytes(road.runtimePid());
    if (!road.store("tiny", "start") || !road.openPopover()) {
        std::printf("bench_road: the popover did not open\n");
        return 1;
    }
    road.settle();

    const std::string listBytes = road.dump("list", "x");
    const std::string updatedBytes = road.dump("list", "y");
    InProcessFigures besideCold, besideUpdate;

    // Each figure is printed as it comes, so a run cut short still shows its part.
    const std::vector<Stages> coldRuns = repeat(road, "list", "c", 3, true, [&] {
        besideCold.takeDecode(listBytes);
        besideCold.takeFrames(listBytes, updatedBytes);
    });
    const Stages listCold = medianOf(coldRuns);
    printStages("list.cold", listCold);
    road.run("list", "base");
    const std::vector<Stages> updateRuns = repeat(
        road, "list", "u", 5, false, [&] { besideUpdate.takeFrames(listBytes, updatedBytes); });
    const Stages listUpdate = medianOf(updateRuns);
    printStages("list.update", listUpdate);
    const Stages patchUpdate = medianOf(repeat(road, "patch", "p", 5, false));
    printStages("list.patch", patchUpdate);
    const double listMegabytes = residentMegabytes(road.runtimePid());
    // Past the runtime's idle return of freed memory (3 s of quiet).
    road.settle(4000ms);
    const double restingMegabytes = residentMegabytes(road.runtimePid());
    std::vector<double> bare;
    for (int i = 0; i < 3; ++i) bare.push_back(road.bareHandOver("list", "b" + std::to_string(i)));
    const Stages stackCold = medianOf(repeat(road, "stack", "s", 2, true));
    printStages("stack.cold", stackCold);
    const Stages stackUpdate = medianOf(repeat(road, "stack", "t", 3, false));
    printStages("stack.update", stackUpdate);

    std::printf("road.list frame: %zu bytes\n", listBytes.size());
    std::printf(
        "road.baselines: bare read %.1f ms, in-process decode %.1f ms, "
        "in-process first frame %.1f ms, update %.1f ms\n",
        median(bare), median(besideCold.decode), median(besideCold.firstFrame),
        median(besideUpdate.update));
    std::printf("road.memory: empty runtime %.1f MB, list scene %.1f MB (%.1f MB once idle)\n",
                emptyMegabytes, listMegabytes, restingMegabytes);

    std::printf("RATIO road.handover_over_bare %.2f 2.0\n", listCold.handOver / median(bare));
    std::printf("RATIO road.decode_over_bench_tree %.2f 1.5\n",
                pairedRatio(
                    coldRuns, [](const Stages& s) { return s.decode; }, besideCold.decode));
    std::printf("RATIO road.patch_over_full_update %.2f 0.25\n",
                patchUpdate.endToEnd() / listUpdate.endToEnd());
    const auto share = [](const Stages& s) { return s.share(); };
    std::printf("RATIO road.list_cold_over_in_process %.2f 1.5\n",
                pairedRatio(coldRuns, share, besideCold.firstFrame));
    std::printf("RATIO road.list_update_over_in_process %.2f 1.5\n",
                pairedRatio(updateRuns, share, besideUpdate.update));
    std::printf("RATIO road.empty_rss_mb %.1f 45\n", emptyMegabytes);
    std::printf("RATIO road.list_rss_mb %.1f 60\n", listMegabytes);
    std::printf("RATIO road.stack_update_ms %.1f 150\n", stackUpdate.share());
    std::printf("RATIO road.stack_cold_ms %.1f 800\n", stackCold.share());
    return 0;
}
